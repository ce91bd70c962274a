"""Drives the web build in a real headless Chromium: serves the built page on 127.0.0.1, opens the
page with ?test (the page's test hook), sends input as real browser events through the DevTools
protocol, and reads frames the game drew back from the hook. Waits are on the game's own frame
counter; the wall-clock deadlines only stop a hang."""
import base64
import functools
import http.server
import os
import struct
import threading
import time
import unittest
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service

HANG_GUARD_SECONDS = 120  # generous: the machine is shared and SwiftShader renders on the CPU
CHROMIUM_FLAGS = [
    '--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--window-size=1000,700', '--disable-background-timer-throttling', '--mute-audio',
]


class Picture:
    """An RGBA frame, rows top-down, as the game drew it."""

    def __init__(self, width, height, rgba, frame=None):
        self.width, self.height, self.rgba, self.frame = width, height, rgba, frame

    def at(self, x, y):
        i = (y * self.width + x) * 4
        return tuple(self.rgba[i:i + 3])

    def count(self, x0, y0, x1, y1, test):
        return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(self.at(x, y)))

    def differing(self, other, y0, y1):
        return sum(1 for y in range(y0, y1) for x in range(self.width) if self.at(x, y) != other.at(x, y))


def read_png(data):
    """Decodes an 8-bit, non-interlaced PNG (as our screenshots are) to a Picture."""
    assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    pos, idat, width = 8, b'', 0
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', body[:10])
            assert depth == 8 and colour in (2, 6), 'unexpected PNG layout'
            bpp = 3 if colour == 2 else 4
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * bpp
    out, prev = bytearray(), bytearray(stride)
    for y in range(height):
        kind, row = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = row[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1: row[i] = (row[i] + a) & 255
            elif kind == 2: row[i] = (row[i] + b) & 255
            elif kind == 3: row[i] = (row[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        for x in range(width):
            out += row[x * bpp:x * bpp + 3] + (bytes([row[x * bpp + 3]]) if bpp == 4 else b'\xff')
        prev = row
    return Picture(width, height, bytes(out))


class _Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, '.wasm': 'application/wasm'}

    def __init__(self, *args, requests, **kwargs):
        self.requests = requests
        super().__init__(*args, **kwargs)

    def log_message(self, *args):
        pass

    def log_request(self, code='-', size='-'):
        self.requests.append((self.path, int(code)))


class Server:
    """A built page's folder on 127.0.0.1 at a free port, as scripts/web.sh serves it. `requests`
    lists each request's path and status."""

    def __init__(self, root):
        self.requests = []
        handler = functools.partial(_Quiet, directory=root, requests=self.requests)
        self.httpd = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = f'http://127.0.0.1:{self.httpd.server_port}/'
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    def __init__(self, download_dir=None, extra_flags=()):
        options = Options()
        for flag in CHROMIUM_FLAGS + list(extra_flags):
            options.add_argument(flag)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
        self.driver.set_script_timeout(HANG_GUARD_SECONDS)
        if download_dir:
            self.cdp('Browser.setDownloadBehavior', behavior='allow', downloadPath=str(download_dir))

    def close(self):
        self.driver.quit()

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def console(self):
        return self.driver.get_log('browser')

    def install_pads(self):
        """The scripted Gamepad API (pads.js) in every page opened from now on, as window.kizePads."""
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'pads.js')) as f:
            self.cdp('Page.addScriptToEvaluateOnNewDocument', source=f.read())

    # --- the game's page -------------------------------------------------------------------

    def open(self, url, page='index.html'):
        """Opens the page with its test hook and waits for the game's first frames, and for its sounds,
        which the browser decodes meanwhile."""
        self.driver.get(url + page + '?test')
        self.wait_for(lambda: self.hook('frame') or 0, lambda f: f >= 2, 'the game never drew a frame')
        self.wait_for(lambda: self.hook('decoding'), lambda n: not n, 'the sounds were never decoded')
        self.mouse_at = None

    def hook(self, field):
        return self.js(f'return Module.kize && Module.kize.test ? Module.kize.test[{field!r}] : null')

    def wait_for(self, read, done, what):
        deadline = time.monotonic() + HANG_GUARD_SECONDS
        while True:
            value = read()
            if done(value):
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f'{what} (last seen: {value!r})')
            time.sleep(0.02)

    def frames(self, n):
        """Returns once the game has drawn n more frames."""
        start = self.hook('frame')
        self.wait_for(lambda: self.hook('frame'), lambda f: f >= start + n, f'{n} frames never came')

    def grab(self):
        """The next frame the game draws, read back from the drawing buffer before it is shown."""
        self.js('Module.kize.test.grab = null; Module.kize.test.grabWanted = true;')
        g = self.wait_for(lambda: self.hook('grab'), lambda g: g is not None, 'no frame was grabbed')
        return self.picture(g)

    @staticmethod
    def picture(grab):
        """A frame as the hook hands it over (its grab, or one of its grabs)."""
        rgba = zlib.decompress(base64.b64decode(grab['zrgba']))
        return Picture(grab['width'], grab['height'], rgba, grab['frame'])

    # --- input, as the browser delivers it -----------------------------------------------

    def canvas_point(self, x, y):
        """Page coordinates of a point of the game's 800×450 picture."""
        r = self.js('const r = document.getElementById("canvas").getBoundingClientRect();'
                    'return [r.left, r.top, r.width / 800, r.height / 450];')
        return r[0] + x * r[2], r[1] + y * r[3]

    def mouse(self, kind, x, y, button='none', buttons=0):
        self.cdp('Input.dispatchMouseEvent', type=kind, x=x, y=y, button=button, buttons=buttons, clickCount=1)
        self.mouse_at = (x, y)

    def click(self, x=400, y=225):
        px, py = self.canvas_point(x, y)
        self.mouse('mouseMoved', px, py)
        self.mouse('mousePressed', px, py, 'left', 1)
        self.mouse('mouseReleased', px, py, 'left', 0)

    def move_by(self, dx, dy=0, steps=4):
        """Relative mouse motion, in steps, as a hand moves it (movementX/Y under pointer lock)."""
        x, y = self.mouse_at or self.canvas_point(400, 225)
        for i in range(1, steps + 1):
            self.mouse('mouseMoved', x + dx * i / steps, y + dy * i / steps)

    KEYS = {'w': ('KeyW', 'w', 87), 'space': ('Space', ' ', 32), 'escape': ('Escape', 'Escape', 27),
            'f9': ('F9', 'F9', 120), 'f11': ('F11', 'F11', 122)}

    def key(self, name, kind):
        code, key, vk = self.KEYS[name]
        self.cdp('Input.dispatchKeyEvent', type=kind, code=code, key=key, windowsVirtualKeyCode=vk,
                 nativeVirtualKeyCode=vk)

    def tap(self, name):
        self.key(name, 'keyDown')
        self.key(name, 'keyUp')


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
    line) in a browser of its own, with the scripted gamepads (pads.js) if `pads`."""
    root = None
    pads = False

    @classmethod
    def setUpClass(cls):
        cls.server = Server(cls.root)
        cls.browser = Browser()
        if cls.pads:
            cls.browser.install_pads()

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()
