"""The two browsers the page tests drive, through W3C WebDriver: sends input as real browser events
and reads back the frames the game drew from the page's test hook (?test). Waits are on the game's
own frame counter; the wall-clock deadlines only stop a hang.

Two engines, chosen by KIZE_WEB_ENGINE: `chromium` (the default: headless Chromium through
chromedriver) and `webkit` (Safari's engine: WebKitGTK's MiniBrowser through WebKitWebDriver, which
needs an X display: run it under with-xvfb.sh). Everything a case shares goes through plain W3C
WebDriver: input as Actions (keys, mouse, wheel), the console through a page-side hook, scripts run
before the page's own by the test server (server.py) writing them into index.html. What only
Chromium's DevTools protocol can do (touch and phone emulation, downloads, its installability
check, scripts in every document) is on `Chromium` alone, and a case that needs it says so
(`chromium_only`)."""
import base64
import glob
import os
import re
import subprocess
import time
import unittest
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.remote.command import Command
from selenium.webdriver.remote.remote_connection import RemoteConnection
from selenium.webdriver.webkitgtk.options import Options as WebKitOptions

from picture import Picture

ENGINE = os.environ.get('KIZE_WEB_ENGINE', 'chromium')

WINDOW = (1000, 700)
HANG_GUARD_SECONDS = 120  # generous: the machine is shared and SwiftShader renders on the CPU
# A driver call that never answers (seen once, on a machine at load 15) fails after the hang guard
# instead of holding the test until ctest kills it: a script's own timeout is the hang guard, so
# no call that works waits this long.
RemoteConnection.set_timeout(2 * HANG_GUARD_SECONDS)
CHROMIUM_FLAGS = [
    '--headless=new', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    f'--window-size={WINDOW[0]},{WINDOW[1]}', '--disable-background-timer-throttling', '--mute-audio',
]


# W3C WebDriver's key values (https://w3c.github.io/webdriver/#keyboard-actions).
KEYS = {'w': 'w', 'space': ' ', 'escape': '\ue00c', 'enter': '\ue007', 'alt': '\ue00a', 'f9': '\ue039',
        'f11': '\ue03b'}
BUTTONS = {'left': 0, 'middle': 1, 'right': 2}


class Browser:
    """A browser through W3C WebDriver alone: what both engines do alike."""
    engine = None

    def __init__(self, driver):
        self.driver = driver
        self.driver.set_script_timeout(HANG_GUARD_SECONDS)
        self.mouse_at = None

    def close(self):
        self.driver.quit()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def console(self):
        """Errors the page met: console.error, uncaught errors and rejections (console_hook.js)."""
        return [{'level': 'SEVERE', 'message': m}
                for m in self.js('return window.kizeConsoleErrors ? window.kizeConsoleErrors.slice() : []')]

    # --- the game's page -------------------------------------------------------------------

    def open(self, url, page='index.html'):
        """Opens the page with its test hook and waits for the game's first frames, and for its sounds,
        which the browser decodes meanwhile."""
        self.driver.get(url + page + '?test')
        self.wait_for(lambda: self.hook('frame') or 0, lambda f: f >= 2, 'the game never drew a frame')
        self.wait_for(lambda: self.hook('decoding'), lambda n: not n, 'the sounds were never decoded')
        self.mouse_at = None

    def hook(self, field):
        return self.js(f'return Module.platform && Module.platform.test ? Module.platform.test[{field!r}] : null')

    def wait_for(self, read, done, what):
        deadline = time.monotonic() + HANG_GUARD_SECONDS
        while True:
            value = read()
            if done(value):
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f'{what} (last seen: {value!r})')
            time.sleep(0.02)

    def wait_in_page(self, setup, value, what):
        """Runs `setup` in the page, then waits there, on the page's own timer, until the expression
        `value` (of t, the test hook) is truthy, and returns it: one round trip to the browser where
        wait_for makes one every few milliseconds, whose polling took the CPU the page needed on a
        machine of two cores."""
        try:
            return self.driver.execute_async_script(setup + """
                const done = arguments[arguments.length - 1];
                (function check() {
                    const t = Module.platform.test, v = (""" + value + """);
                    if (v) done(v); else setTimeout(check, 10);
                })();""")
        except TimeoutException:
            raise AssertionError(what) from None

    def frames(self, n):
        """Returns once the game has drawn n more frames."""
        self.wait_in_page(f'const until = Module.platform.test.frame + {int(n)};', 't.frame >= until',
                          f'{n} frames never came')

    def grab(self):
        """The next frame the game draws, read back from the drawing buffer before it is shown."""
        return self.picture(self.wait_in_page('Module.platform.test.grab = null; Module.platform.test.grabWanted = true;',
                                              't.grab', 'no frame was grabbed'))

    @staticmethod
    def picture(grab):
        """A frame as the hook hands it over (its grab, or one of its grabs)."""
        rgba = zlib.decompress(base64.b64decode(grab['zrgba']))
        return Picture(grab['width'], grab['height'], rgba, grab['frame'])

    # --- input, as the browser delivers it (W3C Actions) -------------------------------------

    def actions(self, *sources):
        self.driver.execute(Command.W3C_ACTIONS, {'actions': list(sources)})

    @staticmethod
    def _mouse(*steps):
        return {'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'}, 'actions': list(steps)}

    @staticmethod
    def _to(x, y):
        return {'type': 'pointerMove', 'x': int(round(x)), 'y': int(round(y)), 'origin': 'viewport', 'duration': 0}

    def canvas_point(self, x, y):
        """Page coordinates of a point of the game's 800×450 picture."""
        r = self.js('const r = document.getElementById("canvas").getBoundingClientRect();'
                    'return [r.left, r.top, r.width / 800, r.height / 450];')
        return r[0] + x * r[2], r[1] + y * r[3]

    def element_point(self, selector):
        """Page coordinates of the middle of the element `selector`."""
        return self.js('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                       'return [r.left + r.width / 2, r.top + r.height / 2];', selector)

    def press_at(self, px, py, button='left'):
        """Moves the mouse to page coordinates and presses `button` there (held until release())."""
        self.actions(self._mouse(self._to(px, py), {'type': 'pointerDown', 'button': BUTTONS[button]}))
        self.mouse_at = (round(px), round(py))

    def release(self, button='left'):
        self.actions(self._mouse({'type': 'pointerUp', 'button': BUTTONS[button]}))

    def click_at(self, px, py, button='left'):
        """A quick click at page coordinates: press and release in one go."""
        self.actions(self._mouse(self._to(px, py), {'type': 'pointerDown', 'button': BUTTONS[button]},
                                 {'type': 'pointerUp', 'button': BUTTONS[button]}))
        self.mouse_at = (round(px), round(py))

    def click_here(self, button='left'):
        """A quick click where the mouse is, without moving it (a shot, with the pointer locked)."""
        self.actions(self._mouse({'type': 'pointerDown', 'button': BUTTONS[button]},
                                 {'type': 'pointerUp', 'button': BUTTONS[button]}))

    def click(self, x=400, y=225):
        """A quick click on a point of the game's picture."""
        self.click_at(*self.canvas_point(x, y))

    def move_by(self, dx, dy=0, steps=4):
        """Relative mouse motion, in steps, as a hand moves it (movementX/Y under pointer lock). The
        pointer stays in the page: a motion that would leave it fails."""
        x, y = self.mouse_at or tuple(round(v) for v in self.canvas_point(400, 225))
        dx, dy = round(dx), round(dy)
        self.actions(self._mouse(*[self._to(x + dx * i / steps, y + dy * i / steps) for i in range(1, steps + 1)]))
        self.mouse_at = (x + dx, y + dy)

    def toward_middle(self):
        """+1 if the pointer has more room to its right in the page than to its left, else -1: the
        way a motion that may go either way should go."""
        x = self.mouse_at[0] if self.mouse_at else self.canvas_point(400, 225)[0]
        return 1 if x <= self.js('return window.innerWidth') / 2 else -1

    def small_screen(self, case):
        """A 1000×700 screen for fullscreen, until `case` ends: fewer pixels to draw and read back."""

    def wheel(self, dy, x=400, y=225):
        px, py = self.canvas_point(x, y)
        self.actions({'type': 'wheel', 'id': 'wheel', 'actions': [
            {'type': 'scroll', 'x': int(px), 'y': int(py), 'deltaX': 0, 'deltaY': int(dy), 'origin': 'viewport'}]})

    def key(self, name, kind):
        """A key going down (`keyDown`) or up (`keyUp`)."""
        self.actions({'type': 'key', 'id': 'keyboard', 'actions': [{'type': kind, 'value': KEYS[name]}]})

    def tap(self, name):
        value = KEYS[name]
        self.actions({'type': 'key', 'id': 'keyboard',
                      'actions': [{'type': 'keyDown', 'value': value}, {'type': 'keyUp', 'value': value}]})


class Chromium(Browser):
    """Headless Chromium, with what only its DevTools protocol does: downloads into a folder,
    scripts in every document, touch and phone emulation, mouse events by the protocol."""
    engine = 'chromium'

    def __init__(self, download_dir=None, extra_flags=()):
        options = Options()
        for flag in CHROMIUM_FLAGS + list(extra_flags):
            options.add_argument(flag)
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        super().__init__(webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options))
        if download_dir:
            self.cdp('Browser.setDownloadBehavior', behavior='allow', downloadPath=str(download_dir))

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def console(self):
        """Chromium's own log since the last call, every level (errors are 'SEVERE'): it holds what
        the hook sees and more (a failed request)."""
        return self.driver.get_log('browser')


    def small_screen(self, case):
        self.cdp('Emulation.setDeviceMetricsOverride', width=1000, height=700, deviceScaleFactor=1, mobile=False,
                 screenWidth=1000, screenHeight=700)
        case.addCleanup(self.cdp, 'Emulation.clearDeviceMetricsOverride')  # the window's own size

    def mouse(self, kind, x, y, button='none', buttons=0):
        """A mouse event by the DevTools protocol (for the touch tests' mixes of mouse and touch)."""
        self.cdp('Input.dispatchMouseEvent', type=kind, x=x, y=y, button=button, buttons=buttons, clickCount=1)
        self.mouse_at = (x, y)

    def move_by(self, dx, dy=0, steps=4):
        """By the DevTools protocol, which (unlike W3C Actions) moves the mouse past the page's edge,
        as a locked pointer turning the view a long way does."""
        x, y = self.mouse_at or tuple(round(v) for v in self.canvas_point(400, 225))
        dx, dy = round(dx), round(dy)
        for i in range(1, steps + 1):
            self.mouse('mouseMoved', x + round(dx * i / steps), y + round(dy * i / steps))


def _minibrowser():
    found = sorted(glob.glob('/usr/lib/*/webkit2gtk-4.*/MiniBrowser'))
    if not found:
        raise unittest.SkipTest('no WebKitGTK MiniBrowser (package libwebkit2gtk-4.1-0)')
    return found[-1]


class WebKit(Browser):
    """WebKitGTK's MiniBrowser (Safari's engine) through WebKitWebDriver, on the X display in DISPLAY."""
    engine = 'webkit'

    def __init__(self):
        # WebKitGTK's accelerated compositing on Mesa's llvmpipe gives the page 10 to 20 frames a
        # second on a shared machine; without it, 60. The tests wait on frames, so this only makes
        # them quicker, not different.
        os.environ['WEBKIT_DISABLE_COMPOSITING_MODE'] = '1'
        options = WebKitOptions()
        options.binary_location = _minibrowser()
        options.add_argument('--automation')
        super().__init__(webdriver.WebKitGTK(executable_path='/usr/bin/WebKitWebDriver', options=options))
        # At the screen's corner, whatever the window manager would choose: the X pointer then finds
        # the page at known places. MiniBrowser's toolbar is above the page.
        self.driver.set_window_rect(x=0, y=0, width=WINDOW[0], height=WINDOW[1] + 60)
        self.page_on_screen = None

    # With the pointer locked, WebKitGTK takes the mouse from the real X pointer alone: WebDriver's
    # synthesized motion gives movementX/Y from nowhere and its buttons never reach the page. So the
    # X pointer (xdotool) is put where WebDriver presses, and a locked pointer moves and clicks by
    # real X events, as a hand's.
    @staticmethod
    def _xdotool(*args):
        subprocess.run(['xdotool'] + [str(a) for a in args], check=True)

    def _place_x_pointer(self, px, py):
        if self.page_on_screen is None:  # where the page's top left is on the screen: asked once
            self.js('window.kizeSeen = null; window.addEventListener("mousemove", function(e) {'
                    ' window.kizeSeen = [e.screenX - e.clientX, e.screenY - e.clientY]; });')
            self._xdotool('mousemove', WINDOW[0] // 2, WINDOW[1] // 2)
            self._xdotool('mousemove', WINDOW[0] // 2 + 20, WINDOW[1] // 2 + 30)
            self.page_on_screen = self.wait_for(lambda: self.js('return window.kizeSeen'), bool,
                                                'the page saw no X pointer motion')
        self._xdotool('mousemove', round(px) + self.page_on_screen[0], round(py) + self.page_on_screen[1])

    def press_at(self, px, py, button='left'):
        self._place_x_pointer(px, py)
        super().press_at(px, py, button)

    def click_at(self, px, py, button='left'):
        self._place_x_pointer(px, py)
        super().click_at(px, py, button)

    def locked(self):
        return self.js('return !!document.pointerLockElement')

    def small_screen(self, case):
        """The X screen at 1000×700 (a mode of its own through RandR) until `case` ends; then the
        screen's own size, and the window where it was."""
        query = subprocess.run(['xrandr', '--query'], check=True, capture_output=True, text=True).stdout
        output = re.search(r'^(\S+) connected', query, re.M).group(1)
        was = re.search(r'^\s+(\d+x\d+)\s+\S*\*', query, re.M).group(1)
        if not re.search(r'^\s+1000x700\s', query, re.M):
            subprocess.run(['xrandr', '--newmode', '1000x700', '0', '1000', '1000', '1000', '1000',
                            '700', '700', '700', '700'], check=True)
            subprocess.run(['xrandr', '--addmode', output, '1000x700'], check=True)
        subprocess.run(['xrandr', '--output', output, '--mode', '1000x700'], check=True)

        def back():
            subprocess.run(['xrandr', '--output', output, '--mode', was], check=True)
            self.driver.set_window_rect(x=0, y=0, width=WINDOW[0], height=WINDOW[1] + 60)
            self.page_on_screen = None
        case.addCleanup(back)

    def click_here(self, button='left'):
        if not self.locked():
            super().click_here(button)
            return
        self._xdotool('click', {'left': 1, 'middle': 2, 'right': 3}[button])

    def move_by(self, dx, dy=0, steps=4):
        if not self.locked():
            super().move_by(dx, dy, steps)
            return
        done = (0, 0)
        for i in range(1, steps + 1):
            to = (round(dx * i / steps), round(dy * i / steps))
            self._xdotool('mousemove_relative', '--', to[0] - done[0], to[1] - done[1])
            done = to


def open_browser(download_dir=None):
    """A browser of the engine KIZE_WEB_ENGINE names."""
    if ENGINE == 'webkit':
        return WebKit()
    return Chromium(download_dir)


def chromium_only(why):
    """A case that needs what only Chromium's DevTools protocol offers (`why` says what)."""
    def mark(test):
        return unittest.skipUnless(ENGINE == 'chromium', f'Chromium only: {why}')(test)
    return mark
