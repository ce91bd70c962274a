"""A phone in Chromium: its screen emulated through the DevTools protocol, held sideways or upright,
and fingers on it as real touch events."""

PHONE = (844, 390)  # a phone held sideways, CSS pixels


def emulate_phone(browser, width, height):
    """A phone's screen (CSS pixels at scale 1, so that SwiftShader draws no more than it must) with
    touch, held sideways or upright."""
    landscape = width > height
    browser.cdp('Emulation.setDeviceMetricsOverride', width=width, height=height, deviceScaleFactor=1, mobile=True,
                screenOrientation={'type': 'landscapePrimary' if landscape else 'portraitPrimary',
                                   'angle': 90 if landscape else 0})
    browser.cdp('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=10)


class Fingers:
    """Fingers on the screen as Input.dispatchTouchEvent takes them: a start or a move lists every
    finger down, an end the fingers that lift, a cancel none (all are cancelled). Fingers have
    names; the protocol's ids are fresh for every finger."""

    def __init__(self, browser):
        self.b, self.down, self.next_id = browser, {}, 10

    def send(self, kind, fingers=None):
        fingers = self.down.values() if fingers is None else fingers
        points = [{'x': x, 'y': y, 'id': i} for i, x, y in fingers]
        self.b.cdp('Input.dispatchTouchEvent', type=kind, touchPoints=points)

    def start(self, name, x, y):
        self.down[name] = (self.next_id, x, y)
        self.next_id += 1
        self.send('touchStart')

    def move(self, name, x, y):
        self.down[name] = (self.down[name][0], x, y)
        self.send('touchMove')

    def end(self, name):
        self.send('touchEnd', [self.down.pop(name)])

    def cancel(self):
        self.down.clear()
        self.send('touchCancel')

    def tap(self, x, y):
        self.start('tap', x, y)
        self.end('tap')
