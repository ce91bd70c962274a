"""Start-up of the arm64 build under qemu-aarch64-static next to the amd64 build, on this machine:
from the process start to the game's log line that ends its start-up ("Target time per frame",
just before the first title frame), the median and range over RUNS fresh processes each, in the X
server of $DISPLAY, both on Mesa's llvmpipe (the arm64 one from the sysroot). Then, where the
arm64 bench_frame is given, its title and play frames under qemu. Informative only: emulation is
not a Raspberry Pi (every arm64 instruction, llvmpipe's included, is translated on this machine's
processor; a Pi has its own GPU).
Usage: arm64_qemu.py AMD64_KIZE ARM64_KIZE SYSROOT [RUNS [ARM64_BENCH_FRAME]]"""
import os
import subprocess
import sys

from startup import print_start_ups

amd64, arm64, sysroot = sys.argv[1], sys.argv[2], sys.argv[3]
runs = int(sys.argv[4]) if len(sys.argv) > 4 else 5
bench_frame = sys.argv[5] if len(sys.argv) > 5 else None
env = dict(os.environ, SDL_AUDIODRIVER='dummy', LIBGL_ALWAYS_SOFTWARE='1', QEMU_LD_PREFIX=sysroot)
env.pop('LD_PRELOAD', None)


for name, command in (('amd64 build', [amd64]), ('arm64 build under qemu', ['qemu-aarch64-static', arm64])):
    print_start_ups(name, command, env, runs, 24)
if bench_frame:
    sys.stdout.flush()
    subprocess.run(['qemu-aarch64-static', bench_frame, '20', '10'], env=env, check=True)
