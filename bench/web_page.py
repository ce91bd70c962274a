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


# Start-up steps, told apart by the log lines the platform writes to the console as it goes.
STEPS = [
    ('page and kize.js/.wasm loaded, runtime started', 'Initializing raylib'),
    ('WebGL 2 context, shader, font (InitWindow)', 'FONT: Default font loaded'),
    ('Web Audio context (InitAudioDevice)', 'AUDIO: Device initialized'),
    ('six PNGs decoded (stb_image) and uploaded', 'IMAGE: Data loaded successfully (32x32'),
    ('inicio.mp3 decoded (decodeAudioData)', 'WAVE: Data loaded successfully (44100 Hz, 32 bit, 2'),
    ('morte.mp3 decoded', 'WAVE: Data loaded successfully (44100 Hz, 32 bit, 1'),
    ('kill.mp3 decoded, the rest of start-up', 'TIMER: Target time per frame'),
]


def first_frame(server, runs):
    print('== Navigation to the first title frame (ms; performance.now() at the first EndDrawing) ==')
    totals, steps = [], [[] for _ in STEPS]
    for _ in range(runs):
        b = Browser()  # a fresh browser each time: nothing cached, wasm compiled anew
        try:
            b.open(server.url)
            totals.append(b.js('return Module.firstFrameAt'))
            origin = b.js('return performance.timeOrigin')
            log = [(e['timestamp'] - origin, e['message']) for e in b.console()]
        finally:
            b.close()
        last = 0.0
        for i, (_, marker) in enumerate(STEPS):
            at = next((t for t, m in log if marker in m), None)
            if at is None:
                break
            steps[i].append(at - last)
            last = at
    for (name, _), values in zip(STEPS, steps):
        if values:
            print(f'  {name:50} {statistics.median(values):8.0f}')
    print(f'  {"first frame drawn and shown":50} (the rest)')
    print(f'total: median {statistics.median(totals):.0f} [{min(totals):.0f} .. {max(totals):.0f}] over {runs} runs')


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
        # The browser's own animation-frame intervals meanwhile: the best pacing a page can have here.
        raf = b.driver.execute_async_script('''
            const done = arguments[arguments.length - 1], t = [];
            function tick(now) { t.push(now); if (t.length <= 300) requestAnimationFrame(tick); else done(t); }
            requestAnimationFrame(tick);''')
        raf = [b - a for a, b in zip(raf, raf[1:])]
    finally:
        b.close()
    print(f'frame time (GetFrameTime) median {statistics.median(times):.3f}  p99 {percentile(times, 99):.3f}  '
          f'max {max(times):.3f} ms')
    print(f'animation frames of the page (reference) median {statistics.median(raf):.3f}  '
          f'p99 {percentile(raf, 99):.3f}  max {max(raf):.3f} ms')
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
