"""Start-up of the Windows build under Wine next to the Linux build, on this machine: from the
process start to the game's log line that ends its start-up ("Target time per frame", just before
the first title frame), the median and range over RUNS fresh processes each, in the X server of
$DISPLAY. Wine is not Windows: the figure says what Wine adds here, not what a Windows PC does.
Wine's server is started once beforehand and kept running (a player's later starts find it
running too); the first start of a fresh Wine prefix, which makes the prefix, is not counted.
Usage: windows_startup.py LINUX_KIZE KIZE_EXE WINEPREFIX [RUNS]"""
import os
import statistics
import subprocess
import sys
import time

linux, exe, prefix = sys.argv[1], sys.argv[2], sys.argv[3]
runs = int(sys.argv[4]) if len(sys.argv) > 4 else 9
env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG='-all', WINEDLLOVERRIDES='mscoree,mshtml=',
           SDL_AUDIODRIVER='dummy', LIBGL_ALWAYS_SOFTWARE='1')
subprocess.run(['wineboot', '--init'], env=env, check=True, capture_output=True)
subprocess.run(['wineserver', '-p'], env=env, check=True)


def start_up(command):
    begin = time.monotonic()
    game = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    seconds = None
    for line in game.stdout:
        if 'Target time per frame' in line:
            seconds = time.monotonic() - begin
            break
    game.kill()
    game.wait()
    if seconds is None:
        sys.exit(f'{command[-1]}: the start-up never ended')
    return seconds


for name, command in (('Linux build', [linux]), ('Windows build under Wine', ['wine', exe])):
    start_up(command)  # a first start warms the file cache
    times = sorted(start_up(command) for _ in range(runs))
    print(f'{name:26s} median {statistics.median(times) * 1000:7.1f} ms   '
          f'range {times[0] * 1000:.1f}-{times[-1] * 1000:.1f} ms   ({runs} runs)')
print(f'kize.exe: {os.path.getsize(exe)} bytes; Linux kize: {os.path.getsize(linux)} bytes')
subprocess.run(['wineserver', '-k'], env=env)
