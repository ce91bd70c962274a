"""Figures of the web build in headless Chromium: download size, navigation to the first title
frame, frame pacing and CPU at the 60 FPS target, and what the ASYNCIFY yield costs per frame.
Also takes the page's picture for the README.
Usage: web_page.py BUILD_WEB_DIR [--runs N] [--frames N] [--picture OUT.png]"""
import argparse
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from browser import Browser, Server  # noqa: E402

TICKS = os.sysconf('SC_CLK_TCK')


def tree_cpu_seconds(root_pid):
    """User + system CPU of a process and all its descendants (the browser's processes)."""
    parents, cpu = {}, {}
    for name in os.listdir('/proc'):
        if not name.isdigit():
            continue
        try:
            with open(f'/proc/{name}/stat') as f:
                fields = f.read().rsplit(')', 1)[1].split()
        except OSError:
            continue
        parents[int(name)] = int(fields[1])
        cpu[int(name)] = (int(fields[11]) + int(fields[12])) / TICKS
    total, todo = 0.0, [root_pid]
    while todo:
        pid = todo.pop()
        total += cpu.get(pid, 0.0)
        todo += [p for p, parent in parents.items() if parent == pid]
    return total


def percentile(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(round(p / 100 * (len(values) - 1))))]


def sizes(root):
    print('== Download size (bytes) ==')
    total_raw = total_gz = 0
    for name in ('index.html', 'kize.js', 'kize.wasm'):
        with open(os.path.join(root, name), 'rb') as f:
            data = f.read()
        gz = len(gzip.compress(data, 9))
        total_raw, total_gz = total_raw + len(data), total_gz + gz
        print(f'{name:12} raw {len(data):9,}  gzip -9 {gz:9,}')
    print(f'{"total":12} raw {total_raw:9,}  gzip -9 {total_gz:9,}')


def first_frame(server, runs):
    print('== Navigation to the first title frame (ms, performance.now() at the first EndDrawing) ==')
    times = []
    for _ in range(runs):
        b = Browser()  # a fresh browser each time: nothing cached, wasm compiled anew
        try:
            b.open(server.url)
            times.append(b.js('return Module.firstFrameAt'))
        finally:
            b.close()
    print(f'median {statistics.median(times):.0f} [{min(times):.0f} .. {max(times):.0f}] over {runs} runs')


def pacing(server, frames, picture):
    print(f'== Pacing and CPU at the 60 FPS target, {frames} title frames ==')
    b = Browser()
    try:
        b.open(server.url)
        if picture:
            b.frames(30)
            b.driver.save_screenshot(picture)
        b.frames(30)
        root = b.driver.service.process.pid
        start = {k: b.hook(k) or 0 for k in ('frame', 'busyMs', 'yieldMs')}
        cpu0, wall0 = tree_cpu_seconds(root), time.monotonic()
        b.frames(frames)
        cpu1, wall1 = tree_cpu_seconds(root), time.monotonic()
        end = {k: b.hook(k) or 0 for k in ('frame', 'busyMs', 'yieldMs')}
        n = end['frame'] - start['frame']
        times = [t * 1000 for t in b.hook('frameTimes')[-n:]]
    finally:
        b.close()
    print(f'frame time (GetFrameTime) median {statistics.median(times):.3f}  p99 {percentile(times, 99):.3f}  '
          f'max {max(times):.3f} ms')
    print(f'browser CPU (all its processes) {100 * (cpu1 - cpu0) / (wall1 - wall0):.1f} % of one core')
    print(f'game work per frame (wasm, resume to EndDrawing) {(end["busyMs"] - start["busyMs"]) / n:.3f} ms')
    print(f'yield per frame (animation frame to the game running again) {(end["yieldMs"] - start["yieldMs"]) / n:.3f} ms')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('root')
    ap.add_argument('--runs', type=int, default=5)
    ap.add_argument('--frames', type=int, default=600)
    ap.add_argument('--picture')
    args = ap.parse_args()
    sizes(args.root)
    server = Server(args.root)
    try:
        first_frame(server, args.runs)
        pacing(server, args.frames, args.picture)
    finally:
        server.close()


if __name__ == '__main__':
    main()
