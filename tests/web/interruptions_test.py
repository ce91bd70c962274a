"""What a browser does to a page in play, in Chromium or WebKit (browsers.py): it ends the pointer lock
(Escape, another window), which pauses the game until a click takes the lock again, and it stops
the audio (a call, a hidden tab), which the next key starts again, sounds asked for meanwhile being
dropped rather than played late. Every wait steps on the game's frame counter.
Usage: interruptions_test.py BUILD_WEB_DIR [unittest arguments]"""
import math
import sys
import time
import unittest

from game import (MOUSE_RADIANS_PER_PIXEL, aim_at_a_skull, largest_skull, layer_shown, lives, skull_columns,
                  skull_pixels, start_play, weapon_top)
from game_screen import CROSSHAIR, CROSSHAIR_AT, WEAPON_AT_REST
from page_case import ServedPageCase

PAUSED_TEXT = 'Paused \u2014 click to resume'
HELD_SECONDS = 3  # how long the paused game is watched for anything moving
RIGHT_TRIGGER = 7  # the standard layout's
# A skull's sprite is 2.5 units wide, about 975 / distance pixels here; one whose visible pixels
# span at most this many is over 9.75 units away, more than three seconds' walk from the player.
FAR_SKULL_WIDTH = 100


class Interruptions(ServedPageCase):
    pads = True

    def start_play(self):
        start_play(self.b)

    def turn(self, radians):
        self.b.move_by(radians / MOUSE_RADIANS_PER_PIXEL, 0, 4)

    def face_a_skull(self, far=False):
        """Turns the view until a skull stands under the crosshair; if far, one that cannot reach
        the player for a few seconds (a near one is turned away from)."""
        for _ in range(150):
            picture = self.b.grab()
            if not aim_at_a_skull(self.b, picture, self.turn):
                continue
            xs = largest_skull(sorted(skull_columns(picture)))
            if not far or xs[-1] - xs[0] <= FAR_SKULL_WIDTH:
                return
            self.turn(math.pi / 3 * self.b.toward_middle())
            self.b.frames(2)
        self.fail('no skull came into view')

    def kill_a_skull(self, fire, killed):
        """Aims and fires (fire()) until killed() says a kill was made."""
        for _ in range(100):
            self.face_a_skull()
            fire()
            self.b.frames(12)  # the shot cooldown
            if killed():
                return
        self.fail('no kill in 100 shots')

    def pause_layer(self):
        return layer_shown(self.b, 'platform-pause')

    def kept(self):
        """The numbers of the frames grabbed so far."""
        return self.b.js('return Object.keys(Module.platform.test.grabs || {}).map(Number)')

    def locked(self):
        return self.b.js('return document.pointerLockElement === document.getElementById("canvas")')

    def test_a_lost_pointer_lock_pauses_play_until_a_click(self):
        self.start_play()
        # A far skull, so that it still stands in front, walking, when the game is paused.
        self.face_a_skull(far=True)
        # Every frame from here on is kept, with the frame time each used, so that the skull's
        # approach before the pause can be set against what it did across it.
        start = self.b.js('''
            const t = Module.platform.test, f = t.frame;
            t.grabs = {};
            t.grabAt = Array.from({ length: 3000 }, function(_, i) { return f + 1 + i; });
            t.frameTimes = [];
            return f;''')
        self.b.wait_for(lambda: sum(self.b.hook('frameTimes')), lambda s: s >= 1, 'the game did not run for a second')
        self.b.js('document.exitPointerLock()')
        self.assertEqual(self.b.wait_for(self.pause_layer, bool, 'no pause shown'), [PAUSED_TEXT, True])
        held_from = time.monotonic()
        frame, drawn = self.b.hook('frame'), self.b.hook('drawn')
        played = self.b.hook('frameTimes')  # frames start + 1 to frame
        self.assertEqual(len(played), frame - start)
        self.b.js('Module.platform.test.frameTimes = [];')
        while time.monotonic() - held_from < HELD_SECONDS:
            self.assertEqual([self.b.hook('frame'), self.b.hook('drawn')], [frame, drawn], 'the game ran paused')
            time.sleep(0.1)  # the time held, not a wait for a state
        self.assertFalse(self.locked())
        self.assertEqual(self.pause_layer(), [PAUSED_TEXT, True], 'the pause went away by itself')
        self.assertEqual(self.b.hook('frameTimes'), [])

        # The click lands on the layer, not on the canvas: it shoots nothing.
        self.b.click()
        self.b.wait_for(self.locked, bool, 'the click did not lock the pointer again')
        self.b.wait_for(self.pause_layer, lambda v: v is None, 'the pause stayed on show')
        away = time.monotonic() - held_from
        self.b.wait_for(self.kept, lambda k: frame + 1 in k, 'the first frame back was not kept')
        self.b.js('Module.platform.test.grabAt = [];')
        first_back = self.b.hook('frameTimes')[0]
        # The first frame back used an ordinary frame time, not the time away.
        self.assertLess(first_back, away / 2, f'the first frame back counted the time away ({away:.1f} s)')

        grabs = self.b.hook('grabs')
        first = min(int(f) for f in grabs)
        pictures = {f: self.b.picture(grabs[str(f)]) for f in (first, frame, frame + 1)}
        self.assertEqual(pictures[frame + 1].at(*CROSSHAIR_AT), CROSSHAIR, 'not playing')
        self.assertEqual(weapon_top(pictures[frame + 1]), WEAPON_AT_REST, 'the click that resumed play shot')
        self.assertGreater(lives(pictures[frame]), 0)
        self.assertEqual(lives(pictures[frame + 1]), lives(pictures[frame]), 'a life was lost while paused')
        # A skull walks straight at the player: the view keeps its place, its sprite grows as
        # 1 / distance². Before the pause it came nearer at some pace per second of play; across
        # the pause it came nearer by one frame's step, not by the seconds held.
        distance = {f: 1 / math.sqrt(max(1, skull_pixels(p))) for f, p in pictures.items()}
        self.assertGreater(skull_pixels(pictures[frame]), 25, 'no skull in front')
        pace = (distance[first] - distance[frame]) / sum(played[first - start:])
        self.assertGreater(pace, 0, 'the skull did not come nearer in play')
        across = distance[frame] - distance[frame + 1]
        self.assertLess(across, pace * (first_back + HELD_SECONDS / 2),
                        f'the skull came nearer across the pause as in {across / pace:.1f} s of play')

    def test_the_pause_shows_over_the_fullscreen_picture(self):
        # The game's own key, on a 1000×700 screen: the canvas fills it, and the pause must still
        # be what the player sees, and take the click that resumes.
        self.start_play()
        self.b.small_screen(self)
        self.b.tap('f11')
        self.b.wait_for(lambda: self.b.js('return !!document.fullscreenElement'), bool, 'the game did not go fullscreen')
        if not self.locked():
            self.b.click()  # the canvas covers the screen: this takes the pointer back
            self.b.wait_for(self.locked, bool, 'the pointer was not locked again')
        self.b.js('document.exitPointerLock()')
        self.assertEqual(self.b.wait_for(self.pause_layer, bool, 'no pause shown'), [PAUSED_TEXT, True])
        self.assertTrue(self.b.js('return !!document.fullscreenElement'), 'the pause left fullscreen')
        self.b.click()
        self.b.wait_for(self.locked, bool, 'the click did not lock the pointer again')
        self.b.wait_for(self.pause_layer, lambda v: v is None, 'the pause stayed on show')

    def test_sound_stopped_by_the_browser_comes_back_with_a_key(self):
        self.start_play()
        self.b.wait_for(lambda: self.b.hook('audioState'), lambda s: s == 'running', 'the audio never started')
        self.b.js("kizePads.plugIn(0, 'KIZE Pad (STANDARD GAMEPAD)', 0, false)")
        self.b.wait_for(lambda: self.b.hook('pads'), lambda p: p and p[0] is not None, 'the pad never connected')

        # Mouse motion and a pad's trigger are no gesture to the browser: a kill made with them
        # asks for its sound while the audio is stopped.
        self.b.js('Module.platform.audio.ctx.suspend()')
        self.b.wait_for(lambda: self.b.hook('audioState'), lambda s: s == 'suspended', 'the audio never stopped')
        sounds = self.b.hook('sounds')
        started = len(sounds)
        # The game loads its start, death and kill sounds in that order; play began with the first.
        kill = sounds[0]['sound'] + 2
        dropped_kill = lambda: any(d['sound'] == kill for d in self.b.hook('soundsDropped') or [])
        fire = lambda: self.b.js(f'kizePads.tap(0, {RIGHT_TRIGGER})')
        self.kill_a_skull(fire, lambda: dropped_kill() or len(self.b.hook('sounds')) > started)
        self.assertEqual(len(self.b.hook('sounds')), started, 'a sound was started while the audio was stopped')
        self.assertTrue(dropped_kill(), 'the kill sound was not dropped')
        # The game goes on meanwhile: a skull that reached the player has its sounds dropped too.
        self.assertEqual({d['state'] for d in self.b.hook('soundsDropped')}, {'suspended'})
        self.assertEqual(self.b.hook('audioState'), 'suspended', 'the audio started again without a gesture')

        self.b.tap('space')
        self.b.wait_for(lambda: self.b.hook('audioState'), lambda s: s == 'running', 'a key did not start the audio')
        dropped_while_stopped = len(self.b.hook('soundsDropped'))
        self.b.frames(10)
        late = [s for s in self.b.hook('sounds')[started:] if s['sound'] == kill]
        self.assertEqual(late, [], 'the kill sound asked for while stopped was played late')

        self.kill_a_skull(fire, lambda: any(s['sound'] == kill for s in self.b.hook('sounds')[started:]))
        self.assertEqual(len(self.b.hook('soundsDropped')), dropped_while_stopped, 'a sound was dropped while running')
        kills = [s['state'] for s in self.b.hook('sounds')[started:] if s['sound'] == kill]
        self.assertEqual(kills[:1], ['running'])


if __name__ == '__main__':
    ServedPageCase.root = sys.argv.pop(1)
    unittest.main(verbosity=2)
