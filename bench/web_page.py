"""Figures of the web build in headless Chromium: download size, navigation to the first title
frame step by step (and, from the test hook, what comes in the seconds after it: the audio context,
the sounds decoded, the longest frame), and on the title screen the frames per second shown, frame
pacing, and the browser's CPU split by process over a fixed number of frames. Also takes the page's
picture for docs/browser.md (docs/web.png). Given two or more build folders it measures them in
turn, run after run (ABAB…), so that a busy machine weighs on all of them alike, and prints the
load average with each figure.
With --floor, the floor is measured in turn with them: the same page with nothing of the game, its
canvas given a WebGL 2 context with the game's attributes and cleared on every animation frame; its
first frame and its CPU per frame are what any such page costs in this browser.
Usage: web_page.py BUILD_WEB_DIR [BUILD_WEB_DIR…] [--runs N] [--frames N] [--picture OUT.png] [--floor]"""
import argparse
import gzip
import os
import re
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
from browsers import Chromium  # noqa: E402
from server import Server  # noqa: E402

TICKS = os.sysconf('SC_CLK_TCK')
KINDS = ('renderer', 'gpu', 'browser', 'other')


# The floor: the game's own index.html (its text, style and loader) with this in place of kize.js,
# so that nothing of the game runs: a WebGL 2 context with the game's attributes on the page's
# canvas, cleared on every animation frame. Its frame counter and frame times are the test hook's
# fields that the figures read.
FLOOR_SCRIPT = """
Module.platform = Module.platform || {};
Module.platform.test = Object.assign(Module.platform.test || {}, { frame: 0, frameTimes: [] });
const gl = Module.canvas.getContext('webgl2', { alpha: false, depth: true, stencil: false,
  antialias: false, premultipliedAlpha: false, preserveDrawingBuffer: false });
console.log('floor: WebGL 2 context made');
let last = 0;
function tick(now) {
  gl.clearColor(0, 0, 0, 1);
  gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
  if (!Module.firstFrameAt) Module.onFirstFrame();
  Module.platform.test.frame++;
  Module.platform.test.frameTimes.push((now - last) / 1000);
  last = now;
  requestAnimationFrame(tick);
}
requestAnimationFrame(tick);
"""


def load():
    return os.getloadavg()[0]


def process_kind(pid):
    """Which of Chromium's processes this is, from its command line."""
    try:
        with open(f'/proc/{pid}/cmdline', 'rb') as f:
            # Chromium rewrites its children's command lines into one space-separated string.
            args = f.read().replace(b'\0', b' ').split()
    except OSError:
        return 'other'
    kind = next((a[7:].decode() for a in args if a.startswith(b'--type=')), None)
    if kind is None:
        return 'browser' if args and b'chrom' in os.path.basename(args[0]) and b'driver' not in args[0] else 'other'
    return {'renderer': 'renderer', 'gpu-process': 'gpu'}.get(kind, 'other')


def tree_cpu_seconds(root_pid):
    """User + system CPU of a process and all its descendants, by kind of Chromium process.
    'other' holds the utility processes (network, audio, storage) and the driver itself."""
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
    total, todo = dict.fromkeys(KINDS, 0.0), [root_pid]
    while todo:
        pid = todo.pop()
        total[process_kind(pid)] += cpu.get(pid, 0.0)
        todo += [p for p, parent in parents.items() if parent == pid]
    return total


def percentile(values, p):
    values = sorted(values)
    return values[min(len(values) - 1, int(round(p / 100 * (len(values) - 1))))]


def med(values):
    return statistics.median(values) if values else float('nan')


def sizes(root):
    print(f'== Download size (bytes): {root} ==')
    total_raw = total_gz = 0
    for name in ('index.html', 'kize.js', 'kize.wasm'):
        with open(os.path.join(root, name), 'rb') as f:
            data = f.read()
        gz = len(gzip.compress(data, 9))
        total_raw, total_gz = total_raw + len(data), total_gz + gz
        print(f'{name:12} raw {len(data):9,}  gzip -9 {gz:9,}')
    print(f'{"total":12} raw {total_raw:9,}  gzip -9 {total_gz:9,}')


# Start-up steps, told apart by the times the page's resources arrived and by the log lines the
# platform writes to the console as it goes. Each step's figure is the time from the step before.
STEPS = [
    ('index.html received', 'resource', 'index.html'),
    ('kize.js received', 'resource', 'kize.js'),
    ('kize.wasm received', 'resource', 'kize.wasm'),
    ('wasm compiled, runtime started, main entered', 'log', 'Initializing raylib'),
    ('WebGL 2 context, shader, font (InitWindow)', 'log', 'FONT: Default font loaded'),
    # InitAudioDevice made the AudioContext, and LoadSound waited for each decodeAudioData, until
    # both went after the first frame (the rows after it, from the test hook, show when they came).
    ('InitAudioDevice (Web Audio context, if made)', 'log', 'AUDIO: Device initialized'),
    # The pictures' uploads went after the first frame too: the step is their decoding and textures made.
    ('six PNGs decoded (stb_image), textures made', 'log', 'IMAGE: Data loaded successfully (32x32'),
    ('inicio.mp3 loaded (decoded, or its decode begun)', 'log', 'WAVE: Data loaded successfully (44100 Hz, 32 bit, 2'),
    ('morte.mp3 loaded', 'log', 'WAVE: Data loaded successfully (44100 Hz, 32 bit, 1'),
    ('kill.mp3 loaded, the rest of start-up', 'log', 'TIMER: Target time per frame'),
]
AFTER_FIRST_FRAME_MS = 3000  # how long after the first frame the page is watched
FLOOR_STEPS = [
    ('index.html received', 'resource', 'index.html'),
    ('kize.js received (the floor script)', 'resource', 'kize.js'),
    ('WebGL 2 context made (page script)', 'log', 'floor: WebGL 2 context made'),
]


def first_frame_once(server, steps=STEPS):
    """One fresh browser (nothing cached, wasm compiled anew): the first frame's time and the
    time of each step, ms from navigation start."""
    b = Chromium()
    try:
        b.open(server.url)
        total = b.js('return Module.firstFrameAt')
        # What came after the first frame, from the test hook: the audio context made (why, and how
        # long it held the page), the sounds decoded, and the longest frame meanwhile.
        b.driver.execute_async_script('''
            const done = arguments[arguments.length - 1], until = Module.firstFrameAt + arguments[0];
            (function check() { if (performance.now() >= until) done(); else setTimeout(check, 100); })();''',
                                      AFTER_FIRST_FRAME_MS)
        after = b.js('const t = (Module.platform && Module.platform.test) || {};'
                     'return { made: t.audioMade || null, decodedAt: t.decodedAt || null,'
                     '         frameTimes: (t.frameTimes || []).slice(1) };')
        origin = b.js('return performance.timeOrigin')
        log = [(e['timestamp'] - origin, e['message']) for e in b.console()]
        resources = b.js('const r = {};'
                         'for (const e of performance.getEntriesByType("resource"))'
                         '  r[e.name.split("/").pop()] = e.responseEnd;'
                         'r["index.html"] = performance.getEntriesByType("navigation")[0].responseEnd;'
                         'return r;')
    finally:
        b.close()
    times = []
    for _, kind, marker in steps:
        if kind == 'resource':
            times.append(next((t for name, t in resources.items() if name.startswith(marker)), None))
        else:
            times.append(next((t for t, m in log if marker in m), None))
    return total, times, after


def print_first_frame(root, results, steps=STEPS):
    """Each step's time from navigation start, and what it took: the median over the runs of its
    time from the step before (so a step's "took" is never the difference of two medians)."""
    print(f'== Navigation to the first title frame (ms from navigation start; performance.now() at the '
          f'first frame shown): {root} ==')
    print(f'  {"step":50} {"at":>8} {"took":>8}')
    rows = [(name, i) for i, (name, _, _) in enumerate(steps)] + [('first frame drawn and shown', None)]
    for name, i in rows:
        def at(r, i=i):
            return r[0] if i is None else r[1][i]

        def before(r, i=i):
            j = len(steps) if i is None else i
            return r[1][j - 1] if j > 0 else 0.0
        ats = [at(r) for r in results if at(r) is not None]
        tooks = [at(r) - before(r) for r in results if at(r) is not None and before(r) is not None]
        print(f'  {name:50} {med(ats):8.0f} {med(tooks):8.0f}')
    totals = [r[0] for r in results]
    runs_load = ', '.join(f'{r[3]:.1f}' for r in results)
    print(f'total: median {med(totals):.0f} [{min(totals):.0f} .. {max(totals):.0f}] over {len(totals)} runs; '
          f'load average during the runs {runs_load}')
    # Up to kize.js the game's page and the floor are the same page, whose first text layout in a
    # fresh browser takes 0.4-1.3 s at random: the time from there is the pages' own.
    js = next(i for i, step in enumerate(steps) if step[2] == 'kize.js')
    since = [r[0] - r[1][js] for r in results if r[1][js] is not None]
    if since:
        print(f'from kize.js received to the first frame: median {med(since):.0f} '
              f'[{min(since):.0f} .. {max(since):.0f}]')
    print_after_first_frame(results)


def print_after_first_frame(results):
    """What the test hook saw in the AFTER_FIRST_FRAME_MS after the first frame: when the audio
    context was made (ms from navigation start), how long making it held the page, and why; when
    the last sound was decoded; the longest frame (GetFrameTime, or the floor's own frame times)."""
    print(f'  {"after the first frame (test hook), medians":50} {"at":>8} {"took":>8}')
    made = [r[2]['made'] for r in results if r[2]['made']]
    if made:
        whys = ', '.join(sorted({m['why'] for m in made}))
        print(f'  {"audio context made (" + whys + ")":50} {med([m["at"] for m in made]):8.0f} '
              f'{med([m["ms"] for m in made]):8.0f}')
    decoded = [max(r[2]['decodedAt']) for r in results if r[2]['decodedAt']]
    if decoded:
        print(f'  {"last sound decoded":50} {med(decoded):8.0f}')
    longest = [1000 * max(r[2]['frameTimes']) for r in results if r[2]['frameTimes']]
    if longest:
        print(f'  {f"longest frame in the {AFTER_FIRST_FRAME_MS / 1000:.0f} s after the first":50} {"":8} '
              f'{med(longest):8.0f}  (runs: {", ".join(f"{v:.0f}" for v in longest)})')


def wait_frames(b, n):
    """Returns once the game has drawn n more frames, asking the page four times a second (a
    tighter poll through the driver would itself cost the page CPU)."""
    b.driver.execute_async_script('''
        const done = arguments[arguments.length - 1], until = Module.platform.test.frame + arguments[0];
        (function check() { if (Module.platform.test.frame >= until) done(); else setTimeout(check, 250); })();''', n)


# WebGL calls the page makes per frame, over two seconds, and the bytes its buffer uploads carry
# (emscripten passes the whole heap with an offset and a length: the length is what goes up).
COUNT_GL_CALLS = '''
    const done = arguments[arguments.length - 1];
    const canvas = document.getElementById('canvas'), gl = canvas.getContext('webgl2');
    const counts = {}, P = WebGL2RenderingContext.prototype, names = [];
    for (const k of Object.getOwnPropertyNames(P)) {
        const d = Object.getOwnPropertyDescriptor(P, k);
        if (!d || typeof d.value !== 'function') continue;
        names.push(k);
        gl[k] = function() {
            counts[k] = (counts[k] || 0) + 1;
            if (k === 'bufferData' || k === 'bufferSubData') {
                const a = arguments, bytes = a.length >= 5 ? a[4] : typeof a[1] === 'number' ? a[1] : a[1].byteLength;
                counts['bytes uploaded'] = (counts['bytes uploaded'] || 0) + bytes;
            }
            return d.value.apply(this, arguments);
        };
    }
    const f0 = Module.platform.test.frame;
    setTimeout(function() {
        names.forEach(function(k) { delete gl[k]; });
        done({ frames: Module.platform.test.frame - f0, counts: counts });
    }, 2000);'''


def pacing_once(server, frames, picture=None):
    b = Chromium()
    try:
        b.open(server.url)
        if picture:
            b.frames(30)
            b.driver.save_screenshot(picture)
        wait_frames(b, min(60, frames))  # past the first frames' uploads; fewer in a run of a few frames (the suite's)
        root = b.driver.service.process.pid
        f0 = b.hook('frame')
        start = {k: b.hook(k) or 0 for k in ('busyMs', 'yieldMs')}
        cpu0, wall0, load0 = tree_cpu_seconds(root), time.monotonic(), load()
        wait_frames(b, frames)
        cpu1, wall1 = tree_cpu_seconds(root), time.monotonic()
        f1 = b.hook('frame')
        end = {k: b.hook(k) or 0 for k in ('busyMs', 'yieldMs')}
        n = f1 - f0
        times = [t * 1000 for t in b.hook('frameTimes')[-n:]]
        gl = b.driver.execute_async_script(COUNT_GL_CALLS)
    finally:
        b.close()
    wall = wall1 - wall0
    return {
        'fps': n / wall,
        'cpu': {k: (cpu1[k] - cpu0[k]) / wall for k in KINDS},
        'cpu_per_frame': {k: 1000 * (cpu1[k] - cpu0[k]) / n for k in KINDS},
        'median': statistics.median(times), 'p99': percentile(times, 99), 'max': max(times),
        'busy': (end['busyMs'] - start['busyMs']) / n, 'yield': (end['yieldMs'] - start['yieldMs']) / n,
        'load': (load0 + load()) / 2,
        'gl': {k: v / max(1, gl['frames']) for k, v in gl['counts'].items()},
    }


def print_pacing(root, results, frames):
    print(f'== Title screen at the 60 FPS target, {frames} frames, median of {len(results)} runs: {root} ==')
    runs_fps = ', '.join(f'{r["fps"]:.1f}' for r in results)
    runs_load = ', '.join(f'{r["load"]:.1f}' for r in results)
    print(f'frames shown per second {med([r["fps"] for r in results]):.2f}  '
          f'(runs: {runs_fps})')
    print(f'frame time (GetFrameTime) median {med([r["median"] for r in results]):.3f}  '
          f'p99 {med([r["p99"] for r in results]):.3f}  max {med([r["max"] for r in results]):.3f} ms')
    total = [sum(r['cpu'].values()) for r in results]
    total_pf = [sum(r['cpu_per_frame'].values()) for r in results]
    runs_cpu = ', '.join(f'{100 * c:.0f} %' for c in total)
    print(f'browser CPU, all processes: {100 * med(total):.1f} % of one core, {med(total_pf):.2f} ms per frame '
          f'(runs: {runs_cpu})')
    for k in KINDS:
        print(f'  {k:9} {100 * med([r["cpu"][k] for r in results]):6.1f} % of a core  '
              f'{med([r["cpu_per_frame"][k] for r in results]):6.2f} ms per frame')
    print(f'game work per frame (wasm, resume to EndDrawing) {med([r["busy"] for r in results]):.3f} ms')
    print(f'yield per frame (animation frame to the game running again) {med([r["yield"] for r in results]):.3f} ms')
    print(f'load average during the runs {runs_load}')
    calls = results[-1]['gl']
    print('WebGL calls per frame: ' + ', '.join(f'{k} {v:.1f}' for k, v in sorted(calls.items(), key=lambda kv: -kv[1])
                                                  if k != 'bytes uploaded') +
          f'; bytes uploaded {calls.get("bytes uploaded", 0):.0f}')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('roots', nargs='+')
    ap.add_argument('--runs', type=int, default=5)
    ap.add_argument('--frames', type=int, default=600)
    ap.add_argument('--picture')
    ap.add_argument('--skip', choices=('start', 'pacing'), help='leave out one of the two measures')
    ap.add_argument('--floor', action='store_true', help='measure a bare WebGL page too: its first cleared frame and its frames')
    args = ap.parse_args()
    for root in args.roots:
        sizes(root)
    floor_dir = None
    if args.floor:
        floor_dir = tempfile.TemporaryDirectory()
        # The page with its own script (the touch controls), its game's early download left out.
        for script in ('controls.js', 'fullscreen.js', 'offline.js', 'page.js'):
            shutil.copy(os.path.join(args.roots[0], script), floor_dir.name)
        with open(os.path.join(args.roots[0], 'index.html')) as f:
            page = re.sub(r'<link rel="preload" href="kize.wasm"[^>]*>\n', '', f.read())
        with open(os.path.join(floor_dir.name, 'index.html'), 'w') as f:
            f.write(page)
        with open(os.path.join(floor_dir.name, 'kize.js'), 'w') as f:
            f.write(FLOOR_SCRIPT)
        args.roots.append('(floor: the same page, its canvas cleared every animation frame, no game)')
    servers = [Server(root) for root in args.roots[:len(args.roots) - (1 if floor_dir else 0)]]
    if floor_dir:
        servers.append(Server(floor_dir.name))
    starts = [[] for _ in args.roots]
    paces = [[] for _ in args.roots]
    try:
        for run in range(args.runs):
            for i, server in enumerate(servers):
                if args.skip != 'start':
                    l0 = load()
                    steps = FLOOR_STEPS if floor_dir and i == len(servers) - 1 else STEPS
                    total, times, after = first_frame_once(server, steps)
                    starts[i].append((total, times, after, (l0 + load()) / 2))
                if args.skip != 'pacing':
                    paces[i].append(pacing_once(server, args.frames, args.picture if run == 0 and i == 0 else None))
    finally:
        for server in servers:
            server.close()
        if floor_dir:
            floor_dir.cleanup()
    for i, root in enumerate(args.roots):
        if starts[i]:
            print_first_frame(root, starts[i], FLOOR_STEPS if floor_dir and i == len(args.roots) - 1 else STEPS)
        if paces[i]:
            print_pacing(root, paces[i], args.frames)


if __name__ == '__main__':
    main()
