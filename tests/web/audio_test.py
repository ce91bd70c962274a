"""The page's sound in Chromium or WebKit (browsers.py): nothing of it holds the first frame (the audio
context is made after it, the MP3s are decoded in the background), each sound has from the start the
length its decode gives, and a sound asked for before its decode finished plays from its start once
decoded, unless the browser stopped the audio meanwhile. The page opened with ?test&holdDecodes
holds each decode's end back until the test lets it go, so that 'before' is certain.
Usage: audio_test.py BUILD_WEB_DIR [unittest arguments]"""
import base64
import os
import sys
import unittest

from game import start_play
from page_case import ServedPageCase

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets')
# The game loads these in this order, so they are its sounds 0, 1 and 2.
SOUNDS = ('inicio.mp3', 'morte.mp3', 'kill.mp3')
START_SOUND = 0
# Frames of start-up delay the browser's decoder gives our untagged MP3s, which the platform drops.
MP3_DELAY_FRAMES = 1105
RELEASE_DECODES = 'Module.platform.test.heldDecodes.splice(0).forEach(function(finish) { finish(); });'


class Audio(ServedPageCase):
    def open_holding_decodes(self):
        """Reloads the page with every decode's end held back, once the game draws its title."""
        self.b.driver.get(self.server.url + 'index.html?test&holdDecodes')
        self.b.wait_for(lambda: self.b.hook('frame') or 0, lambda f: f >= 2, 'the game never drew a frame')
        self.assertEqual(self.b.hook('decoding'), len(SOUNDS), 'the title waited for a decode')
        self.b.wait_for(lambda: self.b.js('return (Module.platform.test.heldDecodes || []).length'),
                        lambda n: n == len(SOUNDS), 'the decodes never finished')

    def start_play(self):
        start_play(self.b)
        # The click is the gesture that lets the page make sound.
        self.b.wait_for(lambda: self.b.hook('audioState'), lambda s: s == 'running', 'the audio never started')

    def test_the_audio_context_is_made_after_the_first_frame_and_waits_for_a_gesture(self):
        made = self.b.wait_for(lambda: self.b.hook('audioMade'), bool, 'no audio context was made')
        self.assertEqual(made['why'], 'first frame')
        self.assertGreaterEqual(made['at'], self.b.js('return Module.firstFrameAt'))
        self.b.frames(2)  # the hook reads the audio's state as a frame starts
        self.assertEqual(self.b.hook('audioState'), 'suspended', 'the audio started without a gesture')
        self.start_play()

    def test_each_sound_is_as_long_as_the_browser_decodes_its_mp3(self):
        for sound, name in enumerate(SOUNDS):
            with self.subTest(name), open(os.path.join(ASSETS, name), 'rb') as f:
                # The page's decoder on the file itself, apart from the game's.
                frames = self.b.driver.execute_async_script('''
                    const done = arguments[arguments.length - 1];
                    const bytes = Uint8Array.from(atob(arguments[0]), function(c) { return c.charCodeAt(0); });
                    new OfflineAudioContext(2, 1, 44100).decodeAudioData(bytes.buffer).then(
                        function(b) { done(b.length); }, function(e) { done(String(e)); });''',
                                                            base64.b64encode(f.read()).decode())
                self.assertIsInstance(frames, int, frames)
                self.assertEqual(self.b.hook('soundFrames')[sound], frames - MP3_DELAY_FRAMES, 'LoadSound frameCount')
                self.assertEqual(self.b.hook('decoded')[sound], frames - MP3_DELAY_FRAMES, "the game's own decode")

    def test_a_sound_asked_for_before_its_decode_plays_from_its_start_once_decoded(self):
        self.open_holding_decodes()
        self.start_play()
        self.assertEqual([s['sound'] for s in self.b.hook('soundsWaiting')], [START_SOUND])
        self.assertEqual(self.b.hook('sounds'), [], 'a sound started without its decode')
        self.b.js(RELEASE_DECODES)
        sounds = self.b.hook('sounds')
        self.assertEqual([(s['sound'], s['state']) for s in sounds], [(START_SOUND, 'running')])
        self.assertEqual(sounds[0]['frames'], self.b.hook('soundFrames')[START_SOUND], 'not the whole sound')
        self.assertEqual(self.b.hook('soundsDropped'), None)

    def test_a_sound_waiting_for_its_decode_is_dropped_if_the_browser_stopped_the_audio_meanwhile(self):
        self.open_holding_decodes()
        self.start_play()
        self.b.js('Module.platform.audio.ctx.suspend()')
        self.b.wait_for(lambda: self.b.hook('audioState'), lambda s: s == 'suspended', 'the audio never stopped')
        self.b.js(RELEASE_DECODES)
        self.assertEqual(self.b.hook('soundsDropped'), [{'sound': START_SOUND, 'state': 'suspended'}])
        self.b.tap('space')
        self.b.wait_for(lambda: self.b.hook('audioState'), lambda s: s == 'running', 'a key did not start the audio')
        self.b.frames(10)
        self.assertEqual(self.b.hook('sounds'), [], 'the start sound was played late')


if __name__ == '__main__':
    ServedPageCase.root = sys.argv.pop(1)
    unittest.main(verbosity=2)
