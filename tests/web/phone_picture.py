"""Takes docs/phone.png, the picture of the page on a phone in docs/browser.md: the web build in
headless Chromium emulating a phone held sideways (844×390, touch), in play with skulls in sight
and a thumb on the stick.
Not a test: scripts/docs-pictures.sh runs it.
Usage: phone_picture.py BUILD_WEB_DIR OUTPUT_PNG"""
import base64
import math
import sys

from browsers import Chromium
from game import MOUSE_RADIANS_PER_PIXEL, playing, skull_columns
from phone import PHONE, Fingers, emulate_phone
from server import Server


def main(root, out):
    server, b = Server(root), Chromium()
    try:
        emulate_phone(b, *PHONE)
        b.open(server.url)
        fingers = Fingers(b)
        fingers.tap(*b.canvas_point(400, 120))
        b.wait_for(lambda: b.grab(), playing, 'play never started')
        k = b.js('return document.getElementById("canvas").getBoundingClientRect().width') / 800
        # Skulls rise every two seconds somewhere on the ring: turn an eighth at a time until some show.
        for _ in range(200):
            if len(skull_columns(b.grab())) >= 60:
                break
            x, y = b.canvas_point(430, 100)
            fingers.start('look', x, y)
            fingers.move('look', x + math.pi / 4 / MOUSE_RADIANS_PER_PIXEL * k, y)
            fingers.end('look')
            b.frames(20)
        sx, sy, r = b.js('const r = document.querySelector(".kize-stick").getBoundingClientRect();'
                         'return [r.left + r.width / 2, r.top + r.height / 2, r.width / 2];')
        fingers.start('stick', sx, sy)
        fingers.move('stick', sx + 0.3 * r, sy - 0.7 * r)
        b.frames(2)
        shot = b.cdp('Page.captureScreenshot', format='png')
        fingers.cancel()
        with open(out, 'wb') as f:
            f.write(base64.b64decode(shot['data']))
    finally:
        b.close()
        server.close()


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2])
