"""Touch in the web build, in a real headless Chromium emulating a phone held sideways (844×390,
touch): fingers are real touch events sent through the DevTools protocol, and the page's test hook
reports each frame's touch points, pads and mouse as the game's code read them. Every wait steps
on the game's frame counter.
Usage: touch_test.py BUILD_WEB_DIR [unittest arguments]"""
import math
import os
import sys
import unittest

from browsers import Chromium
from game import MOUSE_RADIANS_PER_PIXEL, playing, shoot_a_skull, skull, weapon_top
from game_screen import WEAPON_AT_REST
from gamepads import AT_REST, EAST_BUTTON, RAYLIB, SOUTH_BUTTON
from page_case import PageCase, ServedPageCase
from phone import PHONE, Fingers, emulate_phone
from server import Server

ROOT = None
PROJECT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
CASES = os.path.join(PROJECT, 'platform', 'tests', 'touch', 'touch_cases.txt')
TRIGGER_BUTTON = RAYLIB['GAMEPAD_BUTTON_RIGHT_TRIGGER_2']
TOLERANCE = 0.01  # game pixels


def read_cases():
    """The shared table: (name, [(line, [events], [(id, x, y)])]) per case."""
    cases = []
    with open(CASES) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith('#'):
                continue
            if line.startswith('case '):
                cases.append((line[5:], []))
                continue
            events, points = line.split('=>')
            events = [e.strip() for e in events.split(',') if e.strip() != '-']
            points = [tuple(float(v) for v in p.replace('@', ',').split(',')) for p in points.split() if p != '-']
            cases[-1][1].append((line, events, points))
    return cases


def floor_changes(a, b):
    """Pixels of the near floor that differ (every other one), the weapon's columns and any skull's
    pixels left out."""
    return sum(1 for y in range(300, 362, 2) for x in list(range(0, 320, 2)) + list(range(480, 800, 2))
               if a.at(x, y) != b.at(x, y) and not skull(a.at(x, y)) and not skull(b.at(x, y)))


class TouchPage(PageCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server(ROOT)
        cls.browser = Chromium()
        emulate_phone(cls.browser, *PHONE)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.close()

    def setUp(self):
        super().setUp()
        self.f = Fingers(self.b)

    def tearDown(self):
        if self.f.down:
            self.f.cancel()
        if self.b.js('return !!document.fullscreenElement'):
            self.b.js('return document.exitFullscreen()')
        super().tearDown()

    # --- what the page shows and what the game read ----------------------------------------

    def controls_shown(self):
        return self.b.js('const l = document.querySelector(".kize-touch");'
                         'return !!l && getComputedStyle(l).display !== "none";')

    def control(self, name):
        """Centre and radius, in page pixels, of a control as drawn: 'stick', 'knob' or 'fire'."""
        return self.b.js(f'const r = document.querySelector(".kize-{name}").getBoundingClientRect();'
                         'return [r.left + r.width / 2, r.top + r.height / 2, r.width / 2];')

    def hint(self):
        return self.b.js('const h = document.getElementById("hint");'
                         'return Array.from(h.children).filter(function(s) {'
                         '  return getComputedStyle(s).display !== "none"; }).map(function(s) { return s.textContent; });')

    def pad(self):
        return (self.b.hook('pads') or [None])[0]

    def wait_pad(self, done, what):
        return self.b.wait_for(self.pad, lambda p: p is not None and done(p), what)

    def css_per_game_pixel(self):
        return self.b.js('return document.getElementById("canvas").getBoundingClientRect().width') / 800

    def start_play(self):
        self.f.tap(*self.b.canvas_point(400, 120))
        self.b.wait_for(lambda: self.b.grab(), playing, 'play never started')
        self.wait_pad(lambda p: p['down'] == [], 'the tap stayed down')

    def look(self, dx):
        """Drags a finger across the right part of the picture by dx game pixels (in pieces that
        stay on the canvas, above the fire button)."""
        k = self.css_per_game_pixel()
        while abs(dx) > 1e-9:
            piece = max(-250.0, min(250.0, dx))
            x, y = self.b.canvas_point(430 if piece > 0 else 770, 100)
            self.f.start('look', x, y)
            for i in range(1, 5):
                self.f.move('look', x + piece * k * i / 4, y)
            self.f.end('look')
            dx -= piece

    # --- the title ------------------------------------------------------------------------

    def test_a_tap_on_the_title_starts_play_with_the_start_sound(self):
        self.assertFalse(self.controls_shown(), 'controls before any touch')
        self.assertEqual(self.b.hook('sounds'), [])
        self.f.tap(*self.b.canvas_point(400, 300))
        sounds = self.b.wait_for(lambda: self.b.hook('sounds'), lambda s: len(s) == 1, 'the start sound never played')
        self.assertGreater(sounds[0]['frames'], 44100, 'the start sound is seconds long')
        # The finger's lift is the gesture that lets the page make sound.
        self.b.wait_for(lambda: self.b.hook('audioState'), lambda s: s == 'running', 'the audio never started')
        self.b.wait_for(lambda: self.b.grab(), playing, 'play never started')
        self.assertTrue(self.controls_shown(), 'no controls after the first touch')
        pad = self.wait_pad(lambda p: p['down'] == [], 'the tap stayed down')
        self.assertEqual(pad['name'], 'Touch controls')
        self.assertIn(SOUTH_BUTTON, [p[2] for p in self.b.hook('padPresses') or []], 'the tap was no press')
        self.assertEqual(self.hint(), ['Tap to play · left stick walks · drag anywhere else to aim · FIRE shoots'])
        # The page neither zoomed nor scrolled under the tap.
        self.assertEqual(self.b.js('return [visualViewport.scale, scrollX, scrollY]'), [1, 0, 0])

    # --- walking, looking, firing ---------------------------------------------------------

    def test_a_drag_on_the_left_stick_walks_and_stops_when_the_finger_lifts(self):
        self.start_play()
        still = self.b.grab()
        x, y, r = self.control('stick')
        self.f.start('stick', x, y)
        self.f.move('stick', x, y - r / 2)  # analogue: half way up is half the axis
        self.wait_pad(lambda p: abs(p['axes'][1] + 0.5) < 1e-3 and p['axes'][0] == 0, 'half the stick never read')
        self.f.move('stick', x + r, y - 2 * r)  # beyond the base: the knob stays on its rim
        pad = self.wait_pad(lambda p: p['axes'][1] < -0.8, 'the stick never read up')
        self.assertAlmostEqual(pad['axes'][0], 1 / math.sqrt(5), delta=1e-3)
        self.assertAlmostEqual(pad['axes'][1], -2 / math.sqrt(5), delta=1e-3)
        knob = self.control('knob')
        self.assertAlmostEqual(math.hypot(knob[0] - x, knob[1] - y), r, delta=1)
        self.b.frames(15)
        walked = self.b.grab()
        self.assertGreater(still.differing(walked, 240, 360), 2000, 'the stick did not walk')

        self.f.end('stick')
        self.wait_pad(lambda p: p['axes'] == AT_REST, 'the stick stayed off centre')
        knob = self.control('knob')
        self.assertAlmostEqual(math.hypot(knob[0] - x, knob[1] - y), 0, delta=1)
        self.b.frames(1)
        stopped = self.b.grab()
        self.b.frames(10)
        self.assertEqual(floor_changes(stopped, self.b.grab()), 0, 'still walking once the finger lifted')

    def test_a_drag_on_the_right_turns_the_view_as_far_as_a_mouse_move_of_as_many_game_pixels(self):
        self.start_play()
        # A phone has no pointer lock: whatever this browser granted the tap, the drag goes without.
        self.b.js('document.exitPointerLock()')
        self.b.wait_for(lambda: self.b.hook('pointerLocked'), lambda v: v is False, 'the pointer stayed locked')
        before = self.b.grab()
        mouse = self.b.hook('mouse')
        self.look(150)
        # The mouse delta the game read: 150 game pixels, whatever size the canvas is shown at.
        seen = self.b.wait_for(lambda: self.b.hook('mouse'), lambda m: abs(m[0] - mouse[0] - 150) < TOLERANCE,
                               'the drag never reached the mouse delta')
        self.assertAlmostEqual(seen[1], mouse[1], delta=TOLERANCE)
        self.b.frames(1)
        turned = self.b.grab()
        self.assertGreater(floor_changes(before, turned), 1000, 'the view did not turn')

        # A mouse move of 150 game pixels turns it back exactly, as the other browser tests move the
        # mouse: a desktop's window, where the canvas is shown at the game's size, and a click that
        # takes the pointer. The controls give way to the mouse.
        try:
            self.b.cdp('Emulation.setDeviceMetricsOverride', width=1000, height=700, deviceScaleFactor=1, mobile=False)
            self.b.mouse('mouseMoved', 5, 5)
            self.b.wait_for(lambda: self.controls_shown(), lambda shown: not shown, 'a mouse left the controls up')
            self.assertEqual(self.css_per_game_pixel(), 1)
            self.b.click(100, 100)
            self.b.wait_for(lambda: self.b.hook('pointerLocked'), bool, 'a click did not lock the pointer')
            mouse = self.b.hook('mouse')
            self.b.move_by(-150, 0)
            self.b.wait_for(lambda: self.b.hook('mouse'), lambda m: abs(m[0] - mouse[0] + 150) < TOLERANCE,
                            'the mouse move never arrived')
            self.b.frames(1)
            back = self.b.grab()
        finally:
            emulate_phone(self.b, *PHONE)
        self.assertEqual(floor_changes(before, back), 0, 'the mouse did not turn the view back where it was')

    def test_the_fire_button_kills_a_skull_brought_into_the_crosshair(self):
        self.start_play()
        fire = self.control('fire')
        shoot_a_skull(self, lambda radians: self.look(radians / MOUSE_RADIANS_PER_PIXEL),
                      lambda: self.f.tap(fire[0], fire[1]))

    def test_walk_look_and_fire_with_three_fingers_at_once(self):
        self.start_play()
        self.b.frames(12)
        self.assertEqual(weapon_top(self.b.grab()), WEAPON_AT_REST)
        before = self.b.grab()
        mouse = self.b.hook('mouse')
        sx, sy, r = self.control('stick')
        fx, fy, _ = self.control('fire')
        lx, ly = self.b.canvas_point(520, 100)
        self.f.start('stick', sx, sy)
        self.f.move('stick', sx, sy - 2 * r)
        self.f.start('look', lx, ly)
        # Every frame from here on is grabbed, so that the shot's frame is seen whenever it comes.
        start = self.b.js('const t = Module.platform.test; t.grabs = {};'
                          't.grabAt = Array.from({length: 60}, function(_, i) { return t.frame + 1 + i; });'
                          'return t.frame;')
        self.f.start('fire', fx, fy)
        self.f.move('look', lx + 100 * self.css_per_game_pixel(), ly)
        self.wait_pad(lambda p: p['axes'][1] < -0.999 and TRIGGER_BUTTON in p['down'] and SOUTH_BUTTON in p['down'],
                      'the three fingers were not all held')
        self.b.wait_for(lambda: self.b.hook('mouse'), lambda m: abs(m[0] - mouse[0] - 100) < TOLERANCE,
                        'the look finger did not turn the view')
        shots = [p[0] for p in self.b.hook('padPresses') if p[0] > start and p[2] == TRIGGER_BUTTON]
        self.assertEqual(len(shots), 1, 'the fire button was not one press')
        grabs = self.b.wait_for(lambda: self.b.hook('grabs'), lambda g: g and str(shots[0]) in g,
                                'the shot\'s frame was never grabbed')
        self.b.js('Module.platform.test.grabAt = []')
        # A shot leaves the weapon 4 pixels low per frame of cooldown: 9 in its own frame.
        self.assertEqual(weapon_top(self.b.picture(grabs[str(shots[0])])), WEAPON_AT_REST + 36, 'no shot')
        self.b.frames(15)
        self.assertGreater(before.differing(self.b.grab(), 240, 360), 2000, 'the view neither walked nor turned')
        self.assertEqual(self.b.hook('touch')['count'], 3)
        for name in ('fire', 'look', 'stick'):
            self.f.end(name)
        self.wait_pad(lambda p: p['down'] == [] and p['axes'] == AT_REST, 'something stayed held')

    def test_touchcancel_leaves_nothing_held(self):
        self.start_play()
        sx, sy, r = self.control('stick')
        fx, fy, _ = self.control('fire')
        lx, ly = self.b.canvas_point(520, 100)
        self.f.start('stick', sx, sy)
        self.f.move('stick', sx - 2 * r, sy)
        self.f.start('fire', fx, fy)
        self.f.start('look', lx, ly)
        self.wait_pad(lambda p: p['axes'][0] < -0.999 and sorted(p['down']) == sorted([SOUTH_BUTTON, TRIGGER_BUTTON]),
                      'the fingers were not all held')
        self.f.cancel()
        self.wait_pad(lambda p: p['down'] == [] and p['axes'] == AT_REST, 'a cancelled finger stayed held')
        self.b.wait_for(lambda: self.b.hook('touch'), lambda t: t['count'] == 0, 'a cancelled touch stayed listed')
        mouse = self.b.hook('mouse')
        self.b.frames(5)
        self.assertEqual(self.b.hook('mouse'), mouse, 'the view still turns')
        self.assertTrue(self.controls_shown(), 'a cancel hid the controls')
        knob = self.control('knob')
        self.assertAlmostEqual(math.hypot(knob[0] - sx, knob[1] - sy), 0, delta=1)

    # --- showing and hiding the controls ---------------------------------------------------

    def test_a_real_mouse_or_a_key_hides_the_controls_and_pulls_the_pad_out(self):
        self.f.tap(*self.b.canvas_point(400, 300))
        self.wait_pad(lambda p: p['name'] == 'Touch controls', 'the touch pad never connected')
        self.assertTrue(self.controls_shown())
        x, y = self.b.canvas_point(300, 200)
        self.b.mouse('mouseMoved', x, y)
        self.b.wait_for(lambda: self.b.hook('pads'), lambda p: p == [None] * 4, 'the touch pad stayed connected')
        self.assertFalse(self.controls_shown(), 'a mouse move left the controls up')
        self.assertEqual(self.hint()[0][:13], 'Click to play')

        self.f.tap(*self.b.canvas_point(400, 300))
        self.wait_pad(lambda p: p['name'] == 'Touch controls', 'the touch pad never came back')
        self.assertTrue(self.controls_shown())
        self.b.tap('w')
        self.b.wait_for(lambda: self.b.hook('pads'), lambda p: p == [None] * 4, 'the touch pad stayed connected')
        self.assertFalse(self.controls_shown(), 'a key left the controls up')

    # --- the back end's virtual pad, as any page's controls use it ----------------------------

    def test_the_virtual_pad_keeps_a_press_until_sampled_and_holds_a_button_until_every_press_is_let_go(self):
        # No finger yet: the page's controls leave the pad alone, so this test plays it by itself.
        self.assertFalse(self.controls_shown())
        self.b.js('Module.platform.touch.pad.connect("A page\'s pad")')
        self.wait_pad(lambda p: p['name'] == "A page's pad" and p['down'] == [], 'the pad never connected')
        # Pressed and let go in one go, before any sample: still one press (the east button, 1).
        start = self.b.js('const pad = Module.platform.touch.pad; pad.press(1); pad.release(1);'
                          'return Module.platform.test.frame;')
        self.b.wait_for(lambda: [p for p in self.b.hook('padPresses') or [] if p[0] > start and p[2] == EAST_BUTTON],
                        lambda presses: len(presses) == 1, 'a press shorter than a frame was lost')
        self.wait_pad(lambda p: p['down'] == [], 'the quick press stayed down')
        # Two presses of the south button (0), as two fingers give: down until both are let go.
        self.b.js('const pad = Module.platform.touch.pad; pad.press(0); pad.press(0); pad.release(0);')
        self.wait_pad(lambda p: p['down'] == [SOUTH_BUTTON], 'the south button was not held')
        self.b.frames(3)
        self.assertEqual(self.pad()['down'], [SOUTH_BUTTON], 'one release let go of two presses')
        self.b.js('Module.platform.touch.pad.release(0)')
        self.wait_pad(lambda p: p['down'] == [], 'the south button stayed held')
        # Pulled out while held: the slot lets go of everything.
        self.b.js('const pad = Module.platform.touch.pad; pad.press(0); pad.axis(0, -1);')
        self.wait_pad(lambda p: p['down'] == [SOUTH_BUTTON] and p['axes'][0] == -1, 'the pad was not held')
        self.b.js('Module.platform.touch.pad.disconnect()')
        self.b.wait_for(lambda: self.b.hook('pads'), lambda p: p == [None] * 4, 'the pad stayed connected')

    # --- the touch functions ----------------------------------------------------------------

    def test_the_touch_functions_answer_as_the_table_says(self):
        cases = read_cases()
        self.assertGreaterEqual(len(cases), 7, f'the table at {CASES} was not read')
        for name, polls in cases:
            with self.subTest(case=name):
                ids = {}  # the table's finger ids -> this run's finger names
                for line, events, points in polls:
                    # Held back, so that the events of one line reach the game in one poll.
                    self.b.js('Module.platform.test.holdInput = true')
                    for event in events:
                        self.send(event, ids)
                    frame = self.b.js('const t = Module.platform.test; t.holdInput = false; return t.frame;')
                    seen = self.b.wait_for(lambda: (self.b.hook('touchAt') or {}).get(str(frame + 1)), bool,
                                           f'frame {frame + 1} never came')
                    self.assertEqual(seen['count'], len(points), line)
                    for got, want in zip(seen['points'], points):
                        self.assertEqual(got[0], want[0], line)
                        self.assertAlmostEqual(got[1], want[1], delta=TOLERANCE, msg=line)
                        self.assertAlmostEqual(got[2], want[2], delta=TOLERANCE, msg=line)
                    self.assertEqual(seen['absent'], [[-1, 0, 0]] * 3, line)
                    first = points[0] if points else (0, 0, 0)
                    self.assertEqual([seen['x'], seen['y']], [int(first[1]), int(first[2])], line)
                if self.f.down:
                    self.f.cancel()

    def send(self, event, ids):
        kind, *args = event.split()
        if kind == 'start':
            ids[args[0]] = f'finger {self.f.next_id}'
            self.f.start(ids[args[0]], *self.b.canvas_point(float(args[1]), float(args[2])))
        elif kind == 'move':
            self.f.move(ids[args[0]], *self.b.canvas_point(float(args[1]), float(args[2])))
        elif kind == 'end':
            self.f.end(ids.pop(args[0]))
        elif kind == 'cancel':
            self.f.cancel()
            ids.clear()
        elif kind == 'blur':  # another tab in front: the page loses focus and is hidden
            main = self.b.driver.current_window_handle
            self.b.driver.switch_to.new_window('tab')
            self.b.driver.close()
            self.b.driver.switch_to.window(main)
        else:
            self.fail(f'unknown event {event}')

    # --- the page on a phone ---------------------------------------------------------------

    def test_the_fullscreen_button_works_from_a_tap_and_touches_allow_for_the_bars(self):
        self.f.tap(*self.b.canvas_point(400, 300))  # a phone's first touch: the controls show
        self.b.wait_for(lambda: self.controls_shown(), bool, 'no controls')
        r = self.b.js('const r = document.getElementById("fullscreen").getBoundingClientRect();'
                      'return [r.left + r.width / 2, r.top + r.height / 2, r.bottom];')
        self.assertLessEqual(r[2], PHONE[1], 'the button is off the screen')
        self.f.tap(r[0], r[1])
        self.b.wait_for(lambda: self.b.js('const f = document.fullscreenElement; return f && f.id'),
                        lambda f: f == 'game', 'the canvas and its controls did not go fullscreen')
        self.b.wait_for(lambda: self.b.js('const c = document.getElementById("canvas"); return [c.width, c.height]'),
                        lambda s: s == list(PHONE), 'the drawing buffer did not take the screen\'s pixels')
        self.assertTrue(self.controls_shown(), 'the controls are not over the fullscreen picture')
        fire = self.control('fire')
        self.assertTrue(0 < fire[0] < PHONE[0] and 0 < fire[1] < PHONE[1], 'the fire button is off the screen')
        # The picture by the game's rule (as large as fits, centred on whole pixels), bars beside it.
        scale = min(PHONE[0] / 800, PHONE[1] / 450)
        w, h = math.floor(800 * scale + 0.5), math.floor(450 * scale + 0.5)
        x0, y0 = (PHONE[0] - w) // 2, (PHONE[1] - h) // 2
        self.f.start('finger', x0 + w / 4, y0 + h / 2)
        seen = self.b.wait_for(lambda: self.b.hook('touch'), lambda t: t['count'] == 1, 'the touch never came')
        self.assertAlmostEqual(seen['points'][0][1], 200, delta=TOLERANCE)
        self.assertAlmostEqual(seen['points'][0][2], 225, delta=TOLERANCE)
        self.f.end('finger')

    def test_sideways_the_canvas_fills_the_screen_and_upright_the_page_asks_to_turn(self):
        self.f.tap(*self.b.canvas_point(400, 300))
        self.b.wait_for(lambda: self.controls_shown(), bool, 'no controls')
        page = self.b.js('const c = document.getElementById("canvas").getBoundingClientRect(),'
                         ' h = document.getElementById("hint").getBoundingClientRect(),'
                         ' s = document.scrollingElement;'
                         'return [c.left, c.top, c.right, c.bottom, h.bottom, s.scrollWidth, s.scrollHeight,'
                         ' getComputedStyle(document.getElementById("turn")).display];')
        left, top, right, bottom, hint_bottom, scroll_width, scroll_height, turn = page
        self.assertTrue(left >= 0 and top >= 0 and right <= PHONE[0] and hint_bottom <= PHONE[1], page)
        self.assertGreaterEqual(bottom - top, PHONE[1] - 30, 'the canvas is not as large as fits')
        self.assertEqual([scroll_width, scroll_height], list(PHONE), 'the page scrolls')
        self.assertEqual(turn, 'none')
        try:
            emulate_phone(self.b, PHONE[1], PHONE[0])
            self.b.wait_for(lambda: self.b.js('return getComputedStyle(document.getElementById("turn")).display'),
                            lambda d: d == 'flex', 'no hint to turn the phone')
        finally:
            emulate_phone(self.b, *PHONE)


class DesktopPage(ServedPageCase):
    def test_the_touch_controls_stay_hidden_with_a_mouse(self):
        hidden = 'const l = document.querySelector(".kize-touch"); return !!l && getComputedStyle(l).display === "none"'
        self.assertTrue(self.b.js(hidden), 'touch controls on a desktop page')
        self.b.click()
        self.b.wait_for(lambda: self.b.grab(), playing, 'play never started')
        self.b.move_by(40, 0)
        self.b.frames(3)
        self.assertTrue(self.b.js(hidden), 'touch controls on a desktop page')
        self.assertEqual(self.b.hook('pads'), [None] * 4, 'a touch pad without touch')
        self.assertEqual(self.b.js('return getComputedStyle(document.querySelector("#hint .touch-only")).display'),
                         'none')


if __name__ == '__main__':
    ROOT = ServedPageCase.root = sys.argv.pop(1)
    unittest.main(verbosity=2)
