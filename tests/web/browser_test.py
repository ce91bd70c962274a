"""The web build in a real browser, on the pixels it draws and the events a player sends: in headless
Chromium, or with KIZE_WEB_ENGINE=webkit in WebKit (Safari's engine), the cases Chromium alone can
run skipped with what they need.
Usage: browser_test.py BUILD_WEB_DIR [unittest arguments]"""
import math
import os
import sys
import tempfile
import time
import unittest

from browsers import ENGINE, Chromium, chromium_only, open_browser
from game import (GREEN, LIFE, LIFE_ICONS, MOUSE_RADIANS_PER_PIXEL, black, logo_cell, moved_right, paused, playing,
                  prompt_lit, shoot_a_skull, start_play, wants_the_mouse, weapon_top)
from game_screen import CROSSHAIR, CROSSHAIR_AT, LOGO, LOGO_AT, LOGO_CELL, LOGO_PITCH, REFLECTION_TOP, WEAPON_AT_REST
from page_case import PageCase
from picture import read_png
from server import Server

ROOT = None


class Page(PageCase):
    @classmethod
    def setUpClass(cls):
        cls.downloads = tempfile.TemporaryDirectory()
        cls.server = Server(ROOT)
        cls.browser = open_browser(cls.downloads.name)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()
        cls.downloads.cleanup()

    def start_play(self):
        start_play(self.b)

    def turn(self, radians):
        self.b.move_by(radians / MOUSE_RADIANS_PER_PIXEL, 0, 4)

    # --- the page and the title ----------------------------------------------------------

    def test_title_screen_shows_the_logo_and_the_prompt(self):
        self.assertEqual(self.b.js('return document.title'), 'KIZE')
        self.assertEqual(self.b.js('return document.getElementById("status").textContent'), '',
                         'the loading line stays after the first frame')
        self.assertEqual(self.b.js('const c = document.getElementById("canvas"); return [c.width, c.height]'),
                         [800, 450])
        title = self.b.grab()
        for i, row in enumerate(LOGO):
            for j, cell in enumerate(row):
                p = logo_cell(title, i, j)
                if cell == '1':
                    self.assertTrue(p[0] == 0 and p[2] == 0 and p[1] >= 150, f'cell {i},{j}: {p}')
                else:
                    self.assertTrue(black(p), f'cell {i},{j}: {p}')
        r = title.at(LOGO_AT[0] + LOGO_CELL // 2, REFLECTION_TOP + 3)
        self.assertTrue(r[0] == 0 and abs(r[1] - 20) <= 2 and r[2] == 0, f'reflection {r}')
        # The prompt pulses about once a second; within a bounded number of frames it shows green.
        self.b.wait_for(lambda: prompt_lit(self.b.grab()), bool, 'the prompt never lit up')

    def test_escape_frees_the_mouse_and_quits_nothing(self):
        self.b.tap('escape')
        self.b.frames(5)
        self.assertTrue(prompt_lit(self.b.wait_for(self.b.grab, prompt_lit, 'title gone after Escape')))
        self.assertEqual(self.b.hook('sounds'), [], 'Escape started play')
        self.start_play()
        self.assertTrue(self.b.hook('pointerLocked'))
        # What the browser does on Escape: the pointer is free and the game pauses, saying so; a
        # click takes the mouse back and play goes on.
        self.b.js('document.exitPointerLock()')
        self.b.wait_for(lambda: paused(self.b), bool, 'no pause after the pointer was freed')
        self.assertFalse(self.b.js('return !!document.pointerLockElement'), 'the pointer stayed locked')
        frame = self.b.hook('frame')
        self.b.tap('escape')
        self.b.click(600, 300)
        self.b.wait_for(lambda: self.b.js('return !!document.pointerLockElement'), bool,
                        'a click did not lock the pointer again')
        self.b.wait_for(lambda: paused(self.b), lambda v: not v, 'the pause stayed on show')
        self.b.frames(5)
        self.assertGreater(self.b.hook('frame'), frame)
        self.assertTrue(self.b.hook('pointerLocked'))
        self.assertEqual(self.b.grab().at(*CROSSHAIR_AT), CROSSHAIR, 'still playing')

    @chromium_only('WebKitWebDriver cannot be told where to save a download')
    def test_f9_saves_the_frame_as_a_download(self):
        self.b.tap('f9')
        path = os.path.join(self.downloads.name, 'screenshot000.png')
        self.b.wait_for(lambda: os.path.exists(path) and not os.path.exists(path + '.crdownload'), bool,
                        'no screenshot was downloaded')
        with open(path, 'rb') as f:
            shot = read_png(f.read())
        self.assertEqual((shot.width, shot.height), (800, 450))
        self.assertGreaterEqual(logo_cell(shot, 0, 0)[1], 150, 'logo cell')
        self.assertTrue(black(logo_cell(shot, 0, 1)))

    # --- play ---------------------------------------------------------------------------

    def test_a_click_starts_play_with_the_start_sound(self):
        # Pressed and released before the game's next frame: the hook holds the input meanwhile, so
        # that the game sees both in one poll.
        self.b.js('Module.platform.test.holdInput = true')
        self.b.click()
        self.b.js('Module.platform.test.holdInput = false')
        self.b.wait_for(lambda: self.b.grab(), playing, 'play never started')
        play = self.b.grab()
        self.assertTrue(black(play.at(700, 60)), 'sky')
        self.assertFalse(black(play.at(700, 330)), 'floor')
        self.assertFalse(black(play.at(100, 300)), 'floor')
        self.assertEqual(weapon_top(play), WEAPON_AT_REST, 'weapon at rest')
        for x in LIFE_ICONS:
            self.assertEqual(play.at(x + 32, 366 + 25), LIFE, f'life icon at {x}')
        self.assertGreater(play.count(20, 20, 60, 40, lambda p: p == GREEN), 0, 'HUD counts')
        sounds = self.b.hook('sounds')
        self.assertEqual(len(sounds), 1, sounds)
        self.assertGreater(sounds[0]['frames'], 44100, 'the start sound is seconds long')
        # The click is the gesture that lets the page make sound; the context starts soon after.
        self.b.wait_for(lambda: self.b.hook('audioState'), lambda s: s == 'running', 'the audio never started')
        # The game asks for the mouse in the frame after the click: Chromium grants a lock asked for
        # shortly after a click, WebKit only within an input event's handler. There the mouse is
        # captured by the next click.
        if ENGINE == 'chromium':
            self.assertTrue(self.b.hook('pointerLocked'), 'the click did not lock the pointer')
        else:
            self.b.frames(5)
            self.assertFalse(self.b.hook('pointerLocked'), 'WebKit granted a lock outside an input event')
            self.b.click()
            self.b.wait_for(lambda: self.b.hook('pointerLocked'), bool, 'the second click did not lock the pointer')

    def test_one_click_held_past_a_frame_starts_play_and_captures_the_mouse(self):
        self.b.press_at(*self.b.canvas_point(400, 225))
        self.b.wait_for(lambda: wants_the_mouse(self.b), bool, 'the game never asked for the mouse')
        self.b.frames(3)  # still held, a few frames after the game asked
        self.assertFalse(self.b.hook('pointerLocked'), 'locked before the release')
        self.b.release()
        self.b.wait_for(lambda: self.b.hook('pointerLocked'), bool, 'the release did not capture the mouse')
        self.assertEqual(self.b.grab().at(*CROSSHAIR_AT), CROSSHAIR, 'not playing')
        before = self.b.grab()
        mouse = self.b.hook('mouse')
        self.b.move_by(150, 0)
        self.b.wait_for(lambda: self.b.hook('mouse'), lambda m: moved_right(m, mouse, 150), 'the motion never arrived')
        self.b.frames(1)
        self.assertGreater(before.differing(self.b.grab(), 240, 360), 2000, 'the view did not turn')

    def test_mouse_turns_the_view_and_a_held_key_walks(self):
        self.start_play()
        before = self.b.grab()
        mouse = self.b.hook('mouse')
        self.b.move_by(150, 0)
        self.b.wait_for(lambda: self.b.hook('mouse'), lambda m: moved_right(m, mouse, 150), 'the motion never arrived')
        self.b.frames(1)
        turned = self.b.grab()
        self.assertGreater(before.differing(turned, 240, 360), 2000, 'the view did not turn')

        self.b.key('w', 'keyDown')
        self.b.wait_for(lambda: self.b.hook('keysDown'), lambda k: k == [ord('W')], 'W never went down')
        self.b.frames(15)
        walked = self.b.grab()
        self.b.key('w', 'keyUp')
        self.b.wait_for(lambda: self.b.hook('keysDown'), lambda k: k == [], 'W never came up')
        self.assertGreater(turned.differing(walked, 240, 360), 2000, 'walking did not move the view')

    def test_a_shot_at_a_skull_found_by_turning_counts_a_kill(self):
        self.start_play()
        shoot_a_skull(self, self.turn, self.b.click_here)

    @chromium_only('WebKitWebDriver opens no second tab to take the focus')
    def test_losing_and_regaining_focus(self):
        self.start_play()
        self.b.key('w', 'keyDown')
        self.b.wait_for(lambda: self.b.hook('keysDown'), lambda k: k == [ord('W')], 'W never went down')
        main = self.b.driver.current_window_handle
        self.b.driver.switch_to.new_window('tab')  # the page is hidden and loses focus, W still held
        self.b.driver.close()
        self.b.driver.switch_to.window(main)
        # The pointer lock left with the focus: the game is paused until a click takes it back.
        self.b.wait_for(lambda: paused(self.b), bool, 'no pause after the focus came back')
        self.b.click()
        self.b.wait_for(lambda: self.b.hook('keysDown'), lambda k: k == [], 'a key stayed down after the focus left')
        self.b.frames(10)
        self.b.wait_for(lambda: self.b.hook('pointerLocked'), bool, 'a click did not lock the pointer again')
        before = self.b.grab()
        self.b.move_by(150, 0)
        self.b.frames(3)
        self.assertGreater(before.differing(self.b.grab(), 240, 360), 2000, 'the view no longer turns')

    # --- fullscreen and a hidden page ------------------------------------------------------

    def test_the_fullscreen_button_shows_the_picture_scaled(self):
        self.b.click_at(*self.b.element_point('#fullscreen'))
        self.b.wait_for(lambda: self.b.js('return document.fullscreenElement === document.getElementById("game")'),
                        bool, 'the canvas did not go fullscreen in its container')
        size = self.b.wait_for(lambda: self.b.js('const c = document.getElementById("canvas");'
                                                 'const r = c.getBoundingClientRect();'
                                                 'return [c.width, c.height, Math.round(r.width * devicePixelRatio),'
                                                 ' Math.round(r.height * devicePixelRatio)];'),
                               lambda s: s[0] == s[2] and s[1] == s[3] and (s[0], s[1]) != (800, 450),
                               'the drawing buffer did not take the screen\'s pixels')
        width, height = size[0], size[1]
        picture = self.b.wait_for(lambda: self.b.grab(), lambda p: (p.width, p.height) == (width, height),
                                  'no frame at the fullscreen size')
        # The game's rule: as large as fits, 16:9, centred on whole pixels, black outside.
        scale = min(width / 800, height / 450)
        w, h = math.floor(800 * scale + 0.5), math.floor(450 * scale + 0.5)
        x0, y0 = (width - w) // 2, (height - h) // 2
        for i, row in enumerate(LOGO):
            for j, cell in enumerate(row):
                p = picture.at(x0 + int((LOGO_AT[0] + j * LOGO_PITCH + LOGO_CELL / 2) * w / 800),
                               y0 + int((LOGO_AT[1] + i * LOGO_PITCH + LOGO_CELL / 2) * h / 450))
                if cell == '1':
                    self.assertTrue(p[0] == 0 and p[2] == 0 and p[1] >= 150, f'cell {i},{j}: {p}')
                else:
                    self.assertTrue(black(p), f'cell {i},{j}: {p}')
        outside = 0
        for y in range(0, height, 3):
            for x in range(0, width, 3):
                if not (x0 <= x < x0 + w and y0 <= y < y0 + h) and not black(picture.at(x, y)):
                    outside += 1
        self.assertEqual(outside, 0, 'something drawn outside the picture')
        self.b.js('return document.exitFullscreen()')
        self.b.wait_for(lambda: self.b.js('return document.getElementById("canvas").width'), lambda cw: cw == 800,
                        'the canvas did not go back to 800×450')

    def fullscreen(self):
        return self.b.js('return document.fullscreenElement === document.getElementById("game")')

    def wait_for_fullscreen(self, on, when):
        """The page is fullscreen or not, and the game's flag (IsWindowState) says the same."""
        state = 'fullscreen' if on else 'not fullscreen'
        self.b.wait_for(self.fullscreen, lambda v: v == on, f'{when}: the page is not {state}')
        self.b.wait_for(lambda: self.b.hook('borderless'), lambda v: bool(v) == on,
                        f'{when}: the page is {state}, the game does not know it')

    def test_the_fullscreen_state_follows_the_browser_leaving_it(self):
        self.b.tap('f11')
        self.wait_for_fullscreen(True, 'F11')
        # The browser leaves fullscreen by itself (its Escape): the game hears of it.
        self.b.js('return document.exitFullscreen()')
        self.wait_for_fullscreen(False, "the browser's own exit")
        # So the next F11 goes fullscreen again, and the one after leaves it.
        self.b.tap('f11')
        self.wait_for_fullscreen(True, 'F11 again')
        self.b.tap('f11')
        self.wait_for_fullscreen(False, 'F11 a third time')
        # The page's own button is fullscreen too, as far as the game can tell.
        self.b.click_at(*self.b.element_point('#fullscreen'))
        self.wait_for_fullscreen(True, 'the fullscreen button')
        self.b.js('return document.exitFullscreen()')
        self.wait_for_fullscreen(False, "the browser's exit after the button")

    @chromium_only('WebKitWebDriver opens no second tab to hide the page')
    def test_a_hidden_page_pauses_and_its_first_frame_back_is_ordinary(self):
        self.start_play()
        self.b.js('window.hiddenSeen = false; document.addEventListener("visibilitychange",'
                  ' function() { if (document.hidden) window.hiddenSeen = true; });'
                  'Module.platform.test.frameTimes = [];')
        main = self.b.driver.current_window_handle
        self.b.driver.switch_to.new_window('tab')  # the game's page is hidden
        hidden_from = time.monotonic()
        time.sleep(2)  # the time away, not a wait for a state
        self.b.driver.close()
        self.b.driver.switch_to.window(main)
        away = time.monotonic() - hidden_from
        self.assertTrue(self.b.js('return window.hiddenSeen'), 'the page was never hidden')
        # Hiding the page also ended the pointer lock: the game waits for a click.
        self.b.wait_for(lambda: paused(self.b), bool, 'no pause after the page came back')
        self.b.click()
        self.b.frames(5)
        times = self.b.hook('frameTimes')
        # What the game used, frame by frame: no frame counts the time away (a slow frame on a
        # busy machine still counts its own length, far below it).
        self.assertLess(max(times), away / 2, f'a frame counted the time away ({away:.1f} s): {max(times):.3f} s')


# An iPhone's WebKit: no Fullscreen API for a page's elements.
NO_FULLSCREEN_API = '''
delete Element.prototype.requestFullscreen;
delete Document.prototype.exitFullscreen;
delete Document.prototype.fullscreenElement;
delete Document.prototype.fullscreenEnabled;
'''


class WithoutFullscreen(unittest.TestCase):
    def test_the_button_is_hidden_and_the_game_plays(self):
        server, b = Server(ROOT, scripts=[NO_FULLSCREEN_API]), open_browser()
        try:
            b.open(server.url)
            self.assertFalse(b.js('return "requestFullscreen" in document.getElementById("game")'), 'the API is there')
            self.assertEqual(b.js('return getComputedStyle(document.getElementById("fullscreen")).display'), 'none')
            b.tap('f11')  # asks for nothing the browser lacks, and throws nothing
            b.frames(5)
            self.assertFalse(b.hook('borderless'), 'the game thinks it is fullscreen')
            b.click()
            b.wait_for(lambda: b.grab(), playing, 'play never started')
            errors = [e['message'] for e in b.console() if e['level'] == 'SEVERE']
            self.assertEqual(errors, [], 'errors in the page console')
        finally:
            b.close()
            server.close()


@chromium_only('only Chromium can be started without WebGL')
class WithoutWebGL2(unittest.TestCase):
    def test_the_page_says_what_is_missing(self):
        server, b = Server(ROOT), Chromium(extra_flags=['--disable-3d-apis'])
        try:
            b.driver.get(server.url + 'index.html')
            status = b.wait_for(lambda: b.js('const s = document.getElementById("status");'
                                             'return s.className === "error" ? s.textContent : null'),
                                bool, 'no message on the page')
            self.assertIn('needs WebGL 2', status)
            self.assertTrue(b.js('return !(Module.platform && Module.platform.test)'), 'a test hook in the player\'s page')
        finally:
            b.close()
            server.close()


if __name__ == '__main__':
    ROOT = sys.argv.pop(1)
    unittest.main(verbosity=2)
