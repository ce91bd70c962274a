"""The start-up figure the platform benchmarks share: from a fresh process's start to the game's log
line that ends its start-up ("Target time per frame", just before the first title frame), and the
median and range over several such starts."""
import statistics
import subprocess
import sys
import time


def start_up(command, env):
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


def print_start_ups(name, command, env, runs, width):
    start_up(command, env)  # a first start warms the file cache
    times = sorted(start_up(command, env) for _ in range(runs))
    print(f'{name:{width}s} median {statistics.median(times) * 1000:7.1f} ms   '
          f'range {times[0] * 1000:.1f}-{times[-1] * 1000:.1f} ms   ({runs} runs)')
