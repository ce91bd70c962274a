"""A page whose WebGL context the browser takes away in play (a phone reclaiming memory, a GPU reset)
and gives back, in Chromium or WebKit (browsers.py): the game holds under a layer that says so, makes every
GL object again under the ids it holds, and goes on from where it was with an ordinary frame time.
The loss and the restore are the browser's own, through WEBGL_lose_context. Every wait steps on the
game's frame counter.
Usage: graphics_reset_test.py BUILD_WEB_DIR [unittest arguments]"""
import math
import sys
import time
import unittest

from browsers import chromium_only
from game import (GREEN, LIFE, LIFE_ICONS, MOUSE_RADIANS_PER_PIXEL, aim_at_a_skull, layer_shown, near_crosshair, skull,
                  skull_pixels, start_play, weapon_top)
from game_screen import CROSSHAIR, CROSSHAIR_AT, WEAPON_AT_REST
from page_case import ServedPageCase

LOST_TEXT = 'Graphics reset \u2014 restoring\u2026'
HELD_SECONDS = 2  # how long the game is watched without its context for anything moving
# The frame after the restore against the one before the loss: one frame of play apart, as any two
# frames in a row. Skulls walking nearer move some edges of their sprites; a texture, mesh, render
# texture or GL state not made again changes far more (a missing texture blanks whole sprites).
FRAME_STEP_SLACK = 2  # times the most that two frames in a row differed before the loss
FRAME_STEP_PIXELS = 150  # and this many more, for frames before it in which nothing moved
# The HUD is compared across the reset on the game's rule that nothing changes it but a kill (none
# is made) or a skull reaching the player, and the scene on a skull in view that only walks. No
# skull can reach the player in the first seconds of play: the first comes 2 s in, at least 30
# units away, and walks at most 2.5 units a second to the 1.5 that touch. Slow frames (software GL
# on a busy machine; in WebKit a frame kept whole may take a second) can spend that much play
# before the frames compared are drawn: then a lost life or a skull upon the player may be the
# game's, and a game that differs across the reset is played again from a fresh page. So is one in
# which a skull rose into view in the first frame back: a new sprite there is play, not a fault (a
# texture not made again blanks sprites, it draws none where there was none).
PLAY_BEFORE_ANY_TOUCH = 2 + (30 - 1.5) / 2.5  # seconds
ATTEMPTS = 3  # games at most


# Run in the page before its own scripts: records each upload of a 1024-wide picture (the game's
# three large ones) that reached a live context, with the frames the game had begun and drawn by
# then. Opened with &loseAfterFirstPicture, it takes the context away as soon as the first has gone up.
WATCH_UPLOADS = """
window.pictureUploads = [];
const texImage2D = WebGL2RenderingContext.prototype.texImage2D;
WebGL2RenderingContext.prototype.texImage2D = function(target, level, internal, width) {
  const result = texImage2D.apply(this, arguments);
  if (width >= 1024 && arguments.length >= 9 && arguments[8] != null && !this.isContextLost()) {
    const t = (window.Module && Module.platform && Module.platform.test) || {};
    window.pictureUploads.push({ frame: t.frame || 0, drawn: t.drawn || 0 });
    if (window.pictureUploads.length === 1 && new URLSearchParams(location.search).has('loseAfterFirstPicture')) {
      window.loseContext = this.getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();  // at once: every later upload meets a lost context
    }
  }
  return result;
};
"""


class Layout:
    """Where the game's 800×450 picture sits in a grabbed frame: the whole of it in a window, scaled
    and centred (the game's own rule) in fullscreen."""

    def __init__(self, picture):
        scale = min(picture.width / 800, picture.height / 450)
        w, h = math.floor(800 * scale + 0.5), math.floor(450 * scale + 0.5)
        self.x0, self.y0, self.sx, self.sy = (picture.width - w) // 2, (picture.height - h) // 2, w / 800, h / 450

    def at(self, x, y):
        return self.x0 + int(x * self.sx), self.y0 + int(y * self.sy)

    def box(self, x0, y0, x1, y1):
        return self.at(x0, y0) + self.at(x1, y1)


def differing(a, b, layout):
    """Pixels that differ between two frames, the FPS counter's corner left out (it may tick)."""
    fx, fy = layout.at(700, 410)
    stride, count = a.width * 4, 0
    for y in range(a.height):
        ra, rb = a.rgba[y * stride:(y + 1) * stride], b.rgba[y * stride:(y + 1) * stride]
        if ra != rb:
            count += sum(1 for x in range(fx if y >= fy else a.width) if ra[4 * x:4 * x + 3] != rb[4 * x:4 * x + 3])
    return count


def skull_spans(picture, layout):
    """The game's x spans, 24 units apart at least, of the skull-coloured pixels about the horizon."""
    xs = [x for x in range(0, 800, 2)
          if any(skull(picture.at(*layout.at(x, y))) for y in range(60, 255, 2)
                 if not near_crosshair(x, y))]
    spans = []
    for x in xs:
        if spans and x - spans[-1][1] <= 24:
            spans[-1][1] = x
        else:
            spans.append([x, x])
    return spans


def a_skull_rose(before, after, layout):
    """Whether `after` shows skull sprites where `before` showed none: a skull that rose into view."""
    old = skull_spans(before, layout)
    return any(all(x1 < a - 24 or x0 > b + 24 for a, b in old) for x0, x1 in skull_spans(after, layout))


def hud(picture, layout):
    """The counts line's green pixels and the life icons' colour at their middles: only a kill or a
    skull reaching the player changes them."""
    x0, y0, x1, y1 = layout.box(18, 18, 500, 42)
    counts = frozenset((x, y) for y in range(y0, y1) for x in range(x0, x1) if picture.at(x, y) == GREEN)
    lives = tuple(picture.at(*layout.at(x + 32, 366 + 25)) == LIFE for x in LIFE_ICONS)
    return counts, lives


class GraphicsReset(ServedPageCase):
    scripts = [WATCH_UPLOADS]

    def turn(self, radians):
        self.b.move_by(radians / MOUSE_RADIANS_PER_PIXEL, 0, 4)

    def start_play_facing_a_skull(self):
        start_play(self.b)
        for _ in range(150):
            picture = self.b.grab()
            if aim_at_a_skull(self.b, picture, self.turn) and skull_pixels(picture) > 25:
                return
        self.fail('no skull came into view')

    def go_fullscreen(self):
        """The game's own key, on a 1000×700 screen: the picture is then drawn into a render texture,
        drawn again 1:1 into a second one sampled bilinearly, and that one shown at 1.25 times."""
        self.b.small_screen(self)
        self.b.tap('f11')
        self.b.wait_for(lambda: self.b.grab(), lambda p: (p.width, p.height) != (800, 450),
                        'no frame at the fullscreen size')
        if not self.b.js('return document.pointerLockElement === document.getElementById("canvas")'):
            self.b.click()  # the canvas covers the screen: this takes the pointer back, it shoots nothing
            self.b.wait_for(lambda: self.b.hook('pointerLocked'), bool, 'the pointer was not locked again')

    def keep_every_frame(self):
        """From the next frame on the hook keeps every frame drawn, and the frame times from now."""
        return self.b.js('''
            const t = Module.platform.test, f = t.frame;
            t.grabs = {};
            t.grabAt = Array.from({ length: 3000 }, function(_, i) { return f + 1 + i; });
            t.frameTimes = [];
            return f;''')

    def kept(self):
        return self.b.js('return Object.keys(Module.platform.test.grabs || {}).map(Number)')

    def layer(self):
        return layer_shown(self.b, 'platform-context')

    def lose_context(self):
        # The extension is taken while the context lives: a lost context hands out none.
        self.b.js('window.loseContext = document.getElementById("canvas").getContext("webgl2")'
                  '.getExtension("WEBGL_lose_context"); window.loseContext.loseContext();')
        self.assertEqual(self.b.wait_for(self.layer, bool, 'nothing said the graphics were lost'), [LOST_TEXT, True])

    def restore_context(self):
        self.b.js('window.loseContext.restoreContext()')

    def watch_held(self, seconds):
        """Watches the game for `seconds` (the time held, not a wait for a state): nothing is drawn
        or played, and the layer stays."""
        frame, drawn = self.b.hook('frame'), self.b.hook('drawn')
        since = time.monotonic()
        while time.monotonic() - since < seconds:
            self.assertEqual([self.b.hook('frame'), self.b.hook('drawn')], [frame, drawn],
                             'the game ran without graphics')
            self.assertEqual(self.layer(), [LOST_TEXT, True], 'the layer went away by itself')
            time.sleep(0.1)
        return frame

    def check_play_went_on(self, start, last, held_from, played=None, again=False):
        """The frame after the hold shows what the last one before it did, one frame of play on,
        and used an ordinary frame time; the layer is gone. `played`: at most how many seconds of
        play came before the hold, if known. With `again`, returns False instead of failing on the
        scene if a skull could have reached the player by the last frame compared, or rose into view
        in the first frame back."""
        self.b.wait_for(self.kept, lambda k: last + 3 in k, 'play did not go on')
        away = time.monotonic() - held_from
        self.b.js('Module.platform.test.grabAt = [];')
        self.assertIsNone(self.layer(), 'the layer stayed after the graphics came back')
        times = self.b.hook('frameTimes')  # frames start + 1 on
        first_back = times[last - start]
        self.assertLess(first_back, away / 2, f'the first frame back counted the time held ({away:.1f} s)')
        late = played is not None and played + sum(times[last - start:last - start + 3]) >= PLAY_BEFORE_ANY_TOUCH
        grabs = self.b.hook('grabs')
        pictures = {f: self.b.picture(grabs[str(f)]) for f in range(max(start + 1, last - 8), last + 4)}
        try:
            self.check_the_scene_went_on(pictures, last)
        except AssertionError:
            before, after = pictures[last], pictures[last + 1]
            if again and (late or a_skull_rose(before, after, Layout(before))):
                return False
            raise
        return True

    def check_the_scene_went_on(self, pictures, last):
        before, after = pictures[last], pictures[last + 1]
        layout = Layout(before)
        self.assertEqual(before.at(*layout.at(*CROSSHAIR_AT)), CROSSHAIR, 'not playing before the loss')
        self.assertGreater(sum(hud(before, layout)[1]), 0, 'no life on show before the loss')
        self.assertEqual(hud(after, layout), hud(before, layout), 'the score or the lives changed across the reset')
        step = max(differing(pictures[f], pictures[f + 1], layout) for f in range(min(pictures), last))
        across = differing(before, after, layout)
        bound = FRAME_STEP_SLACK * step + FRAME_STEP_PIXELS
        self.assertLessEqual(across, bound, f'the frame after the reset does not show the scene before it '
                             f'(frames in a row differed in up to {step} pixels)')
        # And the frames after it draw the same way.
        self.assertEqual(hud(pictures[last + 3], layout), hud(before, layout), 'the HUD changed after the reset')

    def lose_and_restore_in_play(self, fullscreen):
        for attempt in range(ATTEMPTS):
            if attempt:
                self.b.open(self.server.url)  # a new game
            played_from = time.monotonic()  # the game's clock runs no faster than this one
            self.start_play_facing_a_skull()
            if fullscreen:
                self.go_fullscreen()
            start = self.keep_every_frame()
            self.b.wait_for(self.kept, lambda k: len(k) >= 10, 'frames were not kept')
            self.lose_context()
            held_from = time.monotonic()
            last = self.watch_held(HELD_SECONDS)
            self.restore_context()
            if self.check_play_went_on(start, last, held_from, played=held_from - played_from,
                                       again=attempt < ATTEMPTS - 1):
                return

    def test_play_goes_on_after_the_context_comes_back(self):
        self.lose_and_restore_in_play(fullscreen=False)

    def test_play_goes_on_after_the_context_comes_back_in_fullscreen(self):
        self.lose_and_restore_in_play(fullscreen=True)  # the picture through two render textures

    def open_watching_uploads(self, query=''):
        self.b.driver.get(self.server.url + 'index.html?test' + query)
        self.b.mouse_at = None

    def uploads(self):
        return self.b.js('return window.pictureUploads')

    def test_the_large_pictures_go_up_after_the_first_frame_one_a_frame(self):
        # The page's first frame waits for no upload: each picture's pixels go up from the copy the
        # page keeps anyway (for a reset), one after each frame shown.
        self.open_watching_uploads()
        uploads = self.b.wait_for(self.uploads, lambda u: len(u) >= 3, 'the large pictures never went up')
        self.b.frames(10)
        self.assertEqual(len(self.uploads()), 3, 'a picture went up twice')
        drawn = [u['drawn'] for u in uploads]
        self.assertGreaterEqual(min(drawn), 1, f'a picture went up before the first frame was drawn: {uploads}')
        self.assertEqual(len(set(drawn)), 3, f'two pictures went up after the same frame: {uploads}')
        self.start_play_facing_a_skull()  # the skull's picture is on show

    def test_a_reset_before_every_picture_went_up_loses_none(self):
        self.open_watching_uploads('&loseAfterFirstPicture')
        self.assertEqual(self.b.wait_for(self.layer, bool, 'nothing said the graphics were lost'), [LOST_TEXT, True])
        self.watch_held(1)
        self.assertEqual(len(self.uploads()), 1, 'more than one picture went up before the loss')
        self.restore_context()
        self.b.wait_for(self.layer, lambda v: v is None, 'the layer stayed after the graphics came back')
        # Every picture comes back with the rest: the skull in front, the weapon, the floor.
        self.start_play_facing_a_skull()
        picture = self.b.grab()
        self.assertEqual(weapon_top(picture), WEAPON_AT_REST, 'no weapon on show')
        self.assertGreater(picture.count(250, 300, 380, 440, lambda p: p != (0, 0, 0)), 5000, 'no floor on show')

    @chromium_only('WebKitWebDriver opens no second tab to hide the page')
    def test_the_context_comes_back_after_the_page_was_hidden(self):
        self.start_play_facing_a_skull()
        start = self.keep_every_frame()
        self.b.wait_for(self.kept, lambda k: len(k) >= 10, 'frames were not kept')
        self.lose_context()
        held_from = time.monotonic()
        last = self.b.hook('frame')
        self.b.js('window.hiddenSeen = false; document.addEventListener("visibilitychange",'
                  ' function() { if (document.hidden) window.hiddenSeen = true; });')
        main = self.b.driver.current_window_handle
        self.b.driver.switch_to.new_window('tab')  # the game's page is hidden
        time.sleep(1)  # the time away, not a wait for a state
        self.b.driver.close()
        self.b.driver.switch_to.window(main)
        self.assertTrue(self.b.js('return window.hiddenSeen'), 'the page was never hidden')
        # Shown again, still without its context: the game still holds.
        self.assertEqual(self.watch_held(1), last, 'the game ran without graphics')
        self.restore_context()
        self.b.wait_for(self.layer, lambda v: v is None, 'the layer stayed after the graphics came back')
        # Hiding the page ended the pointer lock too, and then the game waits for the click that
        # takes it again (a click on the pause layer, which shoots nothing).
        paused = 'const l = document.querySelector(".platform-pause"); return !!l && getComputedStyle(l).display !== "none"'
        self.b.wait_for(lambda: self.b.js(paused) or self.b.hook('frame') > last, bool, 'neither paused nor playing')
        if self.b.js(paused):
            self.b.click()
        self.check_play_went_on(start, last, held_from)


if __name__ == '__main__':
    ServedPageCase.root = sys.argv.pop(1)
    unittest.main(verbosity=2)
