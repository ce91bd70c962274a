"""The page as an installed app, in Chromium or WebKit (browsers.py): playable with the network gone
after one visit, a new build taking over whole, never mixed with the old, and (in Chromium, whose
DevTools protocol alone says so) installable by the browser's own check. The page is served from a
sub-folder of a static server, as a host would put it.
Usage: app_test.py BUILD_WEB_DIR [unittest arguments]"""
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

from browsers import chromium_only, open_browser
from game import playing, prompt_lit, skull
from picture import read_png
from server import PAGE_FILES, Server

ROOT = None
HERE = os.path.dirname(os.path.abspath(__file__))
WEB_SOURCE = os.path.join(HERE, '..', '..', 'web')
FOLDER = 'games/kize/'
# What the page is made of: the worker keeps all but itself.
PAGE = PAGE_FILES
WORKER = 'sw.js'

# Which build the page, its script and its WebAssembly came from, once each has loaded: a test build
# marks all three (see Site.build). Served in the page, before its own scripts: it is kept with the
# page, so it runs in a page from the worker's cache too.
BUILD_MARKS = r'''
(function() {
  function note(module) {
    const marks = WebAssembly.Module.customSections(module, 'kize-test-build');
    window.kizeWasmBuild = marks.length ? new TextDecoder().decode(marks[0]) : 'unmarked';
  }
  const streaming = WebAssembly.instantiateStreaming, plain = WebAssembly.instantiate;
  WebAssembly.instantiateStreaming = function() {
    return streaming.apply(this, arguments).then(function(r) { note(r.module); return r; });
  };
  WebAssembly.instantiate = function(source) {
    return plain.apply(this, arguments).then(function(r) { note(r.module || source); return r; });
  };
})();
'''
READ_BUILD_MARKS = '''
  const meta = document.querySelector('meta[name="kize-test-build"]');
  return [meta ? meta.content : 'unmarked', window.kizeScriptBuild || 'unmarked', window.kizeWasmBuild || null];
'''
# The frame the game had drawn when the page asked for its service worker (null: none yet).
WATCH_REGISTER = '''
window.kizeWorkerAsked = [];
if (navigator.serviceWorker) {
  const register = navigator.serviceWorker.register;
  navigator.serviceWorker.register = function() {
    const t = (window.Module && Module.platform && Module.platform.test) || {};
    window.kizeWorkerAsked.push(typeof t.drawn === 'number' ? t.drawn : null);
    return register.apply(this, arguments);
  };
}
'''
# The registration once it has an active worker (its install done, every file kept).
READY = ('return navigator.serviceWorker.ready.then(function(r) {'
         ' return { scope: r.scope, script: r.active.scriptURL }; })')


class Site:
    """A static server whose sub-folder holds a copy of the built page, which a test may rebuild."""

    def __init__(self):
        self.dir = tempfile.TemporaryDirectory()
        self.folder = os.path.join(self.dir.name, FOLDER)
        os.makedirs(self.folder)
        for name in PAGE + [WORKER]:
            shutil.copy(os.path.join(ROOT, name), self.folder)
        self.server = Server(self.dir.name)
        self.url = self.server.url + FOLDER

    def close(self):
        self.server.close()
        self.dir.cleanup()

    def build(self, mark, files=('index.html', 'kize.js', 'kize.wasm')):
        """Simulates a rebuild: the built page, script and WebAssembly each marked with `mark` (of
        `files`, only those), and the worker written again by the build's own tool. Returns the new
        build's name."""
        for name in files:
            with open(os.path.join(ROOT, name), 'rb') as f:
                data = f.read()
            if name == 'index.html':
                data = data.replace(b'<head>', f'<head>\n<meta name="kize-test-build" content="{mark}">'.encode(), 1)
            elif name == 'kize.js':
                data += f'\nwindow.kizeScriptBuild = "{mark}";\n'.encode()
            else:  # a custom section appended to the module: valid WebAssembly, ignored by the game
                section_name = b'kize-test-build'
                body = bytes([len(section_name)]) + section_name + mark.encode()
                data += b'\x00' + bytes([len(body)]) + body
            with open(os.path.join(self.folder, name), 'wb') as f:
                f.write(data)
        return self.write_worker()

    def write_worker(self):
        subprocess.run([sys.executable, os.path.join(WEB_SOURCE, 'worker.py'), os.path.join(WEB_SOURCE, 'sw.js.in'),
                        os.path.join(self.folder, WORKER), 'kize-test'] + [os.path.join(self.folder, n) for n in PAGE],
                       check=True)
        return self.build_name()

    def build_name(self):
        with open(os.path.join(self.folder, WORKER)) as f:
            return re.search(r"const BUILD = '([^']+)'", f.read()).group(1)


class App(unittest.TestCase):
    def setUp(self):
        self.site = Site()
        self.b = open_browser()

    def tearDown(self):
        self.b.close()
        self.site.close()

    def assert_no_console_errors(self):
        errors = [e['message'] for e in self.b.console() if e['level'] == 'SEVERE']
        self.assertEqual(errors, [], 'errors in the page console')

    @chromium_only('its installability check and the manifest it read are on its DevTools protocol')
    def test_chromium_finds_the_page_installable_with_the_skull_icons(self):
        b = self.b
        b.open(self.site.url, page='')
        self.assertEqual(b.js(READY)['scope'], self.site.url)
        b.wait_for(lambda: b.cdp('Page.getInstallabilityErrors')['installabilityErrors'], lambda e: e == [],
                   'Chromium does not find the page installable')
        app = b.cdp('Page.getAppManifest')
        self.assertEqual(app['errors'], [])
        self.assertEqual(app['url'], self.site.url + 'kize.webmanifest')
        # Relative to the page: installed from a sub-folder, the app is that folder.
        self.assertEqual((app['manifest']['startUrl'], app['manifest']['scope']), (self.site.url, self.site.url))
        manifest = json.loads(app['data'])
        self.assertEqual((manifest['name'], manifest['short_name']), ('KIZE', 'KIZE'))
        self.assertIn(manifest['display'], ('fullscreen', 'standalone'))
        self.assertEqual(manifest['orientation'], 'landscape')
        self.assertEqual(app['manifest']['themeColor'], 'rgba(0,0,0,1)')
        self.assertEqual(app['manifest']['backgroundColor'], 'rgba(0,0,0,1)')
        self.assertEqual({(i['src'], i['sizes'], i.get('purpose', 'any')) for i in manifest['icons']},
                         {('icon-192.png', '192x192', 'any'), ('icon-512.png', '512x512', 'any'),
                          ('icon-maskable-512.png', '512x512', 'maskable')})
        self.assert_no_console_errors()

        def icon(name):
            with open(os.path.join(self.site.folder, name), 'rb') as f:
                return read_png(f.read())

        def alpha(picture, x, y):
            return picture.rgba[(y * picture.width + x) * 4 + 3]

        # The skull on clear, filling its square: skull colours in the middle, the corners clear.
        for size in (192, 512):
            picture = icon(f'icon-{size}.png')
            self.assertEqual((picture.width, picture.height), (size, size))
            m = size // 4
            self.assertGreater(picture.count(m, m, size - m, size - m, skull), size * size // 8, f'no skull at {size}')
            for x, y in ((0, 0), (size - 1, 0), (0, size - 1), (size - 1, size - 1)):
                self.assertEqual(alpha(picture, x, y), 0, f'corner {x},{y} of icon {size}')
        # Maskable: opaque everywhere (a mask may cut any shape), black outside the circle of 40% of
        # the side that every mask keeps, and the skull filling that circle.
        picture = icon('icon-maskable-512.png')
        self.assertEqual((picture.width, picture.height), (512, 512))
        self.assertEqual(min(picture.rgba[3::4]), 255, 'the maskable icon has see-through pixels')
        reach = max(math.hypot(x + 0.5 - 256, y + 0.5 - 256)
                    for y in range(512) for x in range(512) if picture.at(x, y) != (0, 0, 0))
        self.assertLessEqual(reach, 0.4 * 512, 'the skull reaches past the safe circle')
        self.assertGreater(reach, 0.35 * 512, 'the skull is lost in the safe circle')
        self.assertGreater(picture.count(128, 128, 384, 384, skull), 256 * 256 // 8, 'no skull in the maskable icon')

    def test_after_one_visit_the_page_plays_with_the_network_gone(self):
        b = self.b
        self.site.server.scripts.append(WATCH_REGISTER)
        b.open(self.site.url, page='')
        b.js(READY)
        # Asked for once the first frame was on screen: its download of every file never held it.
        asked = b.js('return window.kizeWorkerAsked')
        self.assertEqual(len(asked), 1, f'the worker was asked for {len(asked)} times')
        self.assertIsNotNone(asked[0], 'the worker was asked for before the first frame was drawn')
        # The network is gone: the server answers nothing any more, in this same browser session, so
        # whatever loads comes from the worker's cache.
        self.site.server.close()
        b.open(self.site.url, page='')
        self.assertEqual(b.js('const c = navigator.serviceWorker.controller; return c && c.scriptURL'),
                         self.site.url + WORKER, 'no worker served the page offline')
        b.wait_for(lambda: prompt_lit(b.grab()), bool, 'the title screen never showed offline')
        b.tap('space')
        b.wait_for(lambda: b.grab(), playing, 'a key never started play offline')
        self.assert_no_console_errors()

    def kept_builds(self):
        return [name.rsplit(' ', 1)[1] for name in self.b.js('return caches.keys()')]

    def test_a_new_build_takes_over_whole_and_the_old_cache_goes(self):
        b, site = self.b, self.site
        site.server.scripts.append(BUILD_MARKS)
        old = site.build('A')
        b.open(site.url, page='')
        self.assertEqual(b.js(READY)['script'], site.url + WORKER)
        self.assertEqual(b.js(READ_BUILD_MARKS), ['A', 'A', 'A'])
        self.assertEqual(self.kept_builds(), [old])

        # Half-way through an update: the new build's worker, page and script are on the server, its
        # WebAssembly is not yet. The new build does not install, and the old one plays on, whole.
        with open(os.path.join(site.folder, 'kize.wasm'), 'rb') as f:
            old_wasm = f.read()
        new = site.build('B')
        with open(os.path.join(site.folder, 'kize.wasm'), 'rb') as f:
            new_wasm = f.read()
        with open(os.path.join(site.folder, 'kize.wasm'), 'wb') as f:
            f.write(old_wasm)
        b.open(site.url, page='')
        self.assertEqual(b.js(READ_BUILD_MARKS), ['A', 'A', 'A'])
        state = b.js('''return navigator.serviceWorker.ready.then(function(r) { return r.update(); }).then(function(r) {
            const worker = r.installing || r.waiting;
            if (!worker) return 'nothing new';
            return new Promise(function(done) {
              function check() { if (worker.state !== 'installing') done(worker.state); }
              worker.addEventListener('statechange', check);
              check();
            });
          })''')
        self.assertEqual(state, 'redundant', 'a build with a mismatched file installed')
        b.wait_for(self.kept_builds, lambda kept: kept == [old], 'the failed build left a cache')

        # The whole new build is there. It is cached in the background (the browser looks for a new
        # worker as the page loads; the test asks too, so as not to wait on the browser's schedule),
        # takes over once the page's game has loaded, and deletes the old build's cache. Whichever
        # build that page got, it got all of it.
        with open(os.path.join(site.folder, 'kize.wasm'), 'wb') as f:
            f.write(new_wasm)
        b.open(site.url, page='')
        self.assertIn(b.js(READ_BUILD_MARKS), (['A', 'A', 'A'], ['B', 'B', 'B']))
        def look_for_an_update_then_read_the_caches():
            b.js('return navigator.serviceWorker.getRegistration().then(function(r) { return r.update(); })'
                 '.catch(function() {})')  # one already under way is not an error
            return self.kept_builds()

        b.wait_for(look_for_an_update_then_read_the_caches, lambda kept: kept == [new],
                   'the new build never replaced the old cache')
        # The next load is the new build, every file of it, from its cache.
        asked = len(site.server.requests)
        b.open(site.url, page='')
        self.assertEqual(b.js(READ_BUILD_MARKS), ['B', 'B', 'B'])
        game_files = {'/' + FOLDER, '/' + FOLDER + 'index.html', '/' + FOLDER + 'kize.js', '/' + FOLDER + 'kize.wasm'}
        fetched = [path for path, _ in site.server.requests[asked:] if path.split('?')[0] in game_files]
        self.assertEqual(fetched, [], 'the new build came from the server, not its cache')
        self.assert_no_console_errors()

if __name__ == '__main__':
    ROOT = sys.argv.pop(1)
    unittest.main(verbosity=2)
