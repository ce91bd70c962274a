"""The test bases of the page tests: a case on a freshly loaded page whose console ends clean, and
one whose class serves the built page in a browser of its own."""
import unittest

from browsers import open_browser
from server import Server, read_script


class PageCase(unittest.TestCase):
    """A test case on a page that its class serves (cls.server) and opens in cls.browser: each test
    starts on a freshly loaded page and ends with no error in the page's console."""

    def setUp(self):
        self.b = self.browser
        self.b.open(self.server.url)

    def tearDown(self):
        errors = [e['message'] for e in self.b.console() if e['level'] == 'SEVERE']
        self.assertEqual(errors, [], 'errors in the page console')


class ServedPageCase(PageCase):
    """A PageCase whose class serves the page folder `root` (set by the test file from its command
    line) in a browser of its own (of the engine KIZE_WEB_ENGINE names), with `scripts` run before
    the page's own, and the scripted gamepads (pads.js, as window.kizePads) if `pads`."""
    root = None
    pads = False
    scripts = ()

    @classmethod
    def setUpClass(cls):
        cls.server = Server(cls.root, ([read_script('pads.js')] if cls.pads else []) + list(cls.scripts))
        cls.browser = open_browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()
