"""The page's zip (scripts/web.sh --bundle) as a host serves it: unpacked into a sub-folder of a plain
static server, opened there in headless Chromium, the title screen drawn, play started and the
service worker installed for that folder.
Usage: bundle_test.py BUNDLE_ZIP [unittest arguments]"""
import os
import sys
import tempfile
import unittest
import zipfile

from browsers import open_browser
from game import logo_cell, playing, prompt_lit
from game_screen import LOGO
from server import PAGE_FILES, Server

BUNDLE = None
FOLDER = 'games/kize/'  # where a portal might put it: anywhere but the server's root
# The page and its scripts, the game's script and WebAssembly, the app's manifest and icons, its
# service worker.
PAGE = sorted(PAGE_FILES + ['sw.js'])


class Bundle(unittest.TestCase):
    def test_holds_the_page_and_its_files_at_its_root_and_nothing_else(self):
        with zipfile.ZipFile(BUNDLE) as bundle:
            self.assertEqual(sorted(bundle.namelist()), PAGE)
            self.assertIsNone(bundle.testzip(), 'a damaged entry')

    def test_plays_from_a_sub_folder_of_a_static_server(self):
        with tempfile.TemporaryDirectory() as site:
            with zipfile.ZipFile(BUNDLE) as bundle:
                bundle.extractall(os.path.join(site, FOLDER))
            server, b = Server(site), open_browser()
            try:
                b.open(server.url + FOLDER, page='')  # the folder's address, as a link to it reads
                title = b.grab()
                for i, row in enumerate(LOGO):
                    for j, cell in enumerate(row):
                        r, g, b_ = logo_cell(title, i, j)
                        lit = r == 0 and b_ == 0 and g >= 150
                        self.assertTrue(lit if cell == "1" else (r, g, b_) == (0, 0, 0), f"logo cell {i},{j}: {(r, g, b_)}")
                b.wait_for(lambda: prompt_lit(b.grab()), bool, 'the prompt never lit up')
                b.click()
                b.wait_for(lambda: b.grab(), playing, 'play never started')
                self.assertEqual(len(b.hook('sounds')), 1, 'the start sound')
                # Its service worker is installed (every file kept), for that folder alone.
                worker = b.js('return navigator.serviceWorker.ready.then(function(r) {'
                              ' return [r.scope, r.active.scriptURL]; })')
                self.assertEqual(worker, [server.url + FOLDER, server.url + FOLDER + 'sw.js'])
                errors = [e['message'] for e in b.console() if e['level'] == 'SEVERE']
                self.assertEqual(errors, [], 'errors in the page console')
            finally:
                b.close()
                server.close()
            # Everything the page asked for was in its own folder, and was there.
            self.assertEqual(sorted({path.split('?')[0] for path, _ in server.requests}),
                             sorted(['/' + FOLDER] + ['/' + FOLDER + name for name in PAGE]))
            # (304: the browser's copy was current; the icon is asked for by the page and by the worker)
            self.assertEqual([r for r in server.requests if r[1] not in (200, 304)], [], 'requests that failed')


if __name__ == '__main__':
    BUNDLE = sys.argv.pop(1)
    unittest.main(verbosity=2)
