"""Gamepads in the web build, in a real headless Chromium: a scripted Gamepad API (pads.js) stands in
for the player's pads, and the page's test hook reports each frame's pads as the game's code read
them. Every wait steps on the game's frame counter.
Usage: gamepad_test.py BUILD_WEB_DIR [unittest arguments]"""
import os
import sys
import unittest

from game import playing, weapon_top
from gamepads import AT_REST, EAST_BUTTON, RAYLIB, SOUTH_BUTTON
from page_case import ServedPageCase

PROJECT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
CASES = os.path.join(PROJECT, 'platform', 'tests', 'gamepad', 'standard_pad_cases.txt')
TOLERANCE = 1e-3

# Where the standard layout puts each control (https://w3c.github.io/gamepad/#remapping).
STANDARD = {
    'south': ('button', 0), 'east': ('button', 1), 'west': ('button', 2), 'north': ('button', 3),
    'left_shoulder': ('button', 4), 'right_shoulder': ('button', 5),
    'left_trigger': ('button', 6), 'right_trigger': ('button', 7), 'back': ('button', 8), 'start': ('button', 9),
    'left_stick': ('button', 10), 'right_stick': ('button', 11), 'dpad_up': ('button', 12),
    'dpad_down': ('button', 13), 'dpad_left': ('button', 14), 'dpad_right': ('button', 15), 'guide': ('button', 16),
    'left_x': ('axis', 0), 'left_y': ('axis', 1), 'right_x': ('axis', 2), 'right_y': ('axis', 3),
}
SOUTH, EAST, NORTH, RIGHT_TRIGGER = 0, 1, 3, 7
LEFT_X, LEFT_Y, RIGHT_X, RIGHT_Y = 0, 1, 2, 3


def settings():
    """The shared table: one (control, level, [(raylib name, value)], rows) per setting."""
    out = []
    with open(CASES) as f:
        for line in f:
            fields = line.split()
            if not fields or fields[0].startswith('#') or len(fields) < 4:
                continue
            control, level, name, value = fields[0], float(fields[1]), fields[2], float(fields[3])
            if not out or out[-1][:2] != (control, level):
                out.append((control, level, [], ''))
            c, l, readings, rows = out[-1]
            readings.append((name, value))
            out[-1] = (c, l, readings, rows + '\n  ' + line.rstrip())
    return out


def horizon(picture):
    """First row that is mostly floor (the far edge of it) under the black sky."""
    for y in range(picture.height):
        if sum(1 for x in range(0, picture.width, 4) if picture.at(x, y) != (0, 0, 0)) > picture.width // 8:
            return y
    return picture.height


class Gamepads(ServedPageCase):
    pads = True

    # --- the scripted pads and what the game read -----------------------------------------

    def pads(self, script):
        """Runs kizePads.<script> and returns the frame the game had reached when it ran."""
        return self.b.js(f'kizePads.{script}; return Module.platform.test.frame || 0;')

    def after(self, frame, n=1):
        """Once the game has polled n times since `frame`: the pads then read what was set at it."""
        self.b.wait_for(lambda: self.b.hook('frame'), lambda f: f >= frame + n, f'frame {frame + n} never came')

    def read(self):
        return self.b.hook('pads') or [None] * 4

    def wait_pads(self, done, what):
        return self.b.wait_for(self.read, done, what)

    def presses(self, since=0):
        return [p for p in (self.b.hook('padPresses') or []) if p[0] > since]

    def plug_and_start(self):
        frame = self.pads("plugIn(0, 'KIZE Pad (STANDARD GAMEPAD)', 0, false)")
        self.after(frame)
        self.b.wait_for(lambda: self.b.grab(), playing, 'play never started')

    def hold(self, script, level, frames):
        """Holds a control at `level` for some frames and lets go; the frame drawn once it is still."""
        frame = self.pads(script % level)
        self.after(frame, frames)
        self.after(self.pads(script % 0), 2)
        return self.b.grab()

    # --- connecting, the title ------------------------------------------------------------

    def test_the_press_that_lists_a_pad_starts_play(self):
        self.assertEqual(self.read(), [None] * 4)
        self.assertEqual(self.b.hook('sounds'), [])
        # Pressed and let go before any frame read the pad: only the connect event saw it.
        frame = self.pads("plugIn(0, 'KIZE Pad (STANDARD GAMEPAD Vendor: 045e Product: 028e)', 0, false)")
        pads = self.wait_pads(lambda p: p[0] is not None, 'the pad never connected')
        self.assertEqual(pads[0]['name'], 'KIZE Pad (STANDARD GAMEPAD Vendor: 045e Product: 028e)')
        self.assertEqual(pads[1:], [None] * 3)
        self.assertEqual([p[1:] for p in self.presses(frame)], [[0, SOUTH_BUTTON]], 'the first press was lost')
        self.b.wait_for(lambda: self.b.hook('sounds'), lambda s: len(s) == 1, 'the start sound never played')
        self.b.wait_for(lambda: self.b.grab(), playing, 'play never started')
        self.assertEqual(self.read()[0]['down'], [], 'the press stayed down')

    def test_a_press_seen_by_one_sample_between_two_polls_still_counts(self):
        frame = self.pads("plugIn(1, 'KIZE Pad (STANDARD GAMEPAD)', 0, true)")
        self.wait_pads(lambda p: p[0] is not None and p[0]['down'] == [SOUTH_BUTTON], 'the held press never showed')
        frame = self.pads(f'button(1, {SOUTH}, 0)')
        self.wait_pads(lambda p: p[0]['down'] == [], 'the release never showed')
        for button, raylib in ((EAST, EAST_BUTTON), (NORTH, RAYLIB['GAMEPAD_BUTTON_RIGHT_FACE_UP'])):
            frame = self.pads(f'tap(1, {button})')
            self.b.wait_for(lambda: self.presses(frame), lambda p: len(p) > 0, 'the tap was lost')
            self.after(frame, 3)
            self.assertEqual([p[1:] for p in self.presses(frame)], [[0, raylib]])
            self.assertEqual(self.read()[0]['down'], [], 'a tap stayed down')

    # --- the table both back ends share ---------------------------------------------------

    def test_every_row_of_the_shared_table_reads_the_same_in_the_browser(self):
        rows = settings()
        self.assertGreaterEqual(len(rows), 25, f'the table at {CASES} was not read')
        self.pads("plugIn(0, 'KIZE Pad (STANDARD GAMEPAD)', 0, false)")
        self.wait_pads(lambda p: p[0] is not None, 'the pad never connected')
        for control, level, readings, lines in rows:
            with self.subTest(rows=lines):
                kind, index = STANDARD[control]
                down, axes = set(), list(AT_REST)
                for name, value in readings:
                    self.assertIn(name, RAYLIB, f'no such raylib button or axis: {name}')
                    if name.startswith('GAMEPAD_BUTTON_'):
                        if value:
                            down.add(RAYLIB[name])
                    else:
                        axes[RAYLIB[name]] = value
                frame = self.pads(f'{kind}(0, {index}, {level})')
                self.after(frame)
                pad = self.read()[0]
                self.assertEqual(sorted(pad['down']), sorted(down), 'buttons down')
                for axis, (got, want) in enumerate(zip(pad['axes'], axes)):
                    self.assertAlmostEqual(got, want, delta=TOLERANCE, msg=f'axis {axis}')
                self.pads(f'{kind}(0, {index}, 0)')
                self.wait_pads(lambda p: p[0]['down'] == [] and p[0]['axes'] == AT_REST, 'back to rest')

    # --- play -----------------------------------------------------------------------------

    def test_the_left_stick_walks_and_the_right_stick_looks(self):
        self.plug_and_start()
        still = self.b.grab()
        walked = self.hold(f'axis(0, {LEFT_Y}, %s)', -1, 30)  # 2.7 world units
        self.assertGreater(still.differing(walked, 240, 360), 2000, 'the stick did not walk')

        turned = self.hold(f'axis(0, {RIGHT_X}, %s)', 1, 50)  # 0.3 rad
        self.assertGreater(walked.differing(turned, 240, 360), 2000, 'the right stick did not turn')

        looked = self.hold(f'axis(0, {RIGHT_Y}, %s)', -1, 20)  # up: look up, the horizon sinks
        # 20 frames of 0.006 rad: the far edge of the floor sinks about 47 pixels.
        self.assertGreater(horizon(looked), horizon(turned) + 20, 'the right stick did not look up')

    def test_the_right_trigger_or_the_east_button_fires_at_the_cooldowns_pace(self):
        self.plug_and_start()
        frame = self.pads('stopSchedule()')
        self.after(frame, 12)  # past any cooldown
        rest = weapon_top(self.b.grab())
        # Pressed in frames 1-3, again at 7 (4 frames of cooldown left: lost) and held on, again at
        # 15. A shot leaves the weapon 4 pixels low per frame of cooldown: 9 in its own frame.
        pressed = [1, 2, 3, 7, 8, 9, 10, 11, 12, 15, 16]
        expected = {5: rest + 4 * 5, 12: rest, 16: rest + 4 * 8}
        for button in (RIGHT_TRIGGER, EAST):
            with self.subTest(button=button):
                start = self.b.js(f'''
                    const t = Module.platform.test, start = (t.frame || 0) + 3;
                    kizePads.schedule(0, {button}, start, {pressed});
                    t.grabs = {{}};
                    t.grabAt = {[f for f in expected]}.map(function(f) {{ return start + f; }});
                    return start;''')
                grabs = self.b.wait_for(lambda: self.b.hook('grabs'), lambda g: g and len(g) == len(expected),
                                        'the frames were never grabbed')
                self.pads('stopSchedule()')
                seen = {g['frame'] - start: weapon_top(self.b.picture(g)) for g in grabs.values()}
                self.assertEqual(seen, expected)
                self.after(start + 16, 12)

    def test_a_pad_pulled_out_leaves_nothing_held(self):
        self.plug_and_start()
        frame = self.pads(f'button(0, {SOUTH}, 1); kizePads.button(0, {RIGHT_TRIGGER}, 1); kizePads.axis(0, {LEFT_X}, 1)')
        self.after(frame)
        held = self.read()[0]
        self.assertEqual(sorted(held['down']), sorted([SOUTH_BUTTON, RAYLIB['GAMEPAD_BUTTON_RIGHT_TRIGGER_2']]))
        self.assertEqual(held['axes'][0], 1)

        frame = self.pads('unplug(0)')
        self.after(frame)
        self.assertEqual(self.read(), [None] * 4)
        # The next pad in that slot starts from its own state.
        frame = self.pads("plugIn(0, 'KIZE Other Pad (STANDARD GAMEPAD)', 3, false)")
        pad = self.wait_pads(lambda p: p[0] is not None, 'the new pad never connected')[0]
        self.assertEqual(pad['name'], 'KIZE Other Pad (STANDARD GAMEPAD)')
        self.after(frame, 2)
        pad = self.read()[0]
        self.assertEqual(pad['down'], [])
        self.assertEqual(pad['axes'], AT_REST)
        self.assertEqual([p[1:] for p in self.presses(frame)], [[0, RAYLIB['GAMEPAD_BUTTON_RIGHT_FACE_UP']]])

    def test_a_second_pad_keeps_pad_0_where_it_is(self):
        # The browser's own numbering is not raylib's: the first pad connected is pad 0.
        frame = self.pads("plugIn(2, 'KIZE First (STANDARD GAMEPAD)', 0, false)")
        self.wait_pads(lambda p: p[0] is not None, 'the first pad never connected')
        self.pads("plugIn(0, 'KIZE Second (STANDARD GAMEPAD)', 0, true)")
        pads = self.wait_pads(lambda p: p[1] is not None and p[1]['down'] == [SOUTH_BUTTON], 'no second pad')
        self.assertEqual(pads[0]['name'], 'KIZE First (STANDARD GAMEPAD)')
        self.assertEqual(pads[0]['down'], [], 'the second pad\'s press showed on the first')
        self.assertEqual(pads[1]['name'], 'KIZE Second (STANDARD GAMEPAD)')

        frame = self.pads('unplug(2)')
        self.after(frame)
        pads = self.read()
        self.assertIsNone(pads[0])
        self.assertEqual(pads[1]['name'], 'KIZE Second (STANDARD GAMEPAD)', 'the other pad moved')
        self.pads("plugIn(3, 'KIZE Third (STANDARD GAMEPAD)', 0, false)")
        pads = self.wait_pads(lambda p: p[0] is not None, 'the third pad never connected')
        self.assertEqual(pads[0]['name'], 'KIZE Third (STANDARD GAMEPAD)', 'a new pad takes the lowest free slot')
        self.assertEqual(pads[1]['name'], 'KIZE Second (STANDARD GAMEPAD)')

    def test_a_pad_without_the_standard_layout_is_ignored_with_a_log_line(self):
        frame = self.pads("plugIn(0, 'KIZE Odd Stick', 0, true, '')")
        lines = []
        self.b.wait_for(lambda: lines.extend(self.b.console()) or lines,
                        lambda l: any('KIZE Odd Stick' in e['message'] for e in l), 'nothing in the log')
        self.after(frame, 10)
        lines.extend(self.b.console())
        told = [e['message'] for e in lines if 'KIZE Odd Stick' in e['message']]
        self.assertEqual(len(told), 1, told)
        self.assertIn('Gamepad ignored', told[0])
        self.assertEqual([e['message'] for e in lines if e['level'] == 'SEVERE'], [])
        self.assertEqual(self.read(), [None] * 4)
        self.assertEqual(self.b.hook('sounds'), [], 'its press started play')

        self.pads("plugIn(1, 'KIZE Pad (STANDARD GAMEPAD)', 0, true)")
        pads = self.wait_pads(lambda p: p[0] is not None, 'the standard pad never connected')
        self.assertEqual(pads[0]['name'], 'KIZE Pad (STANDARD GAMEPAD)')


if __name__ == '__main__':
    ServedPageCase.root = sys.argv.pop(1)
    unittest.main(verbosity=2)
