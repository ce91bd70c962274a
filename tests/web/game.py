"""The game as the page tests see it and play it: where it draws what (from game_screen.py, which the
build writes from the game's own layout), the colours the tests look for, and a player's moves
(starting play, turning to a skull, shooting it) as closed loops on the game's pixels."""
import math

from browsers import ENGINE

try:
    from game_screen import CROSSHAIR, CROSSHAIR_AT, LOGO_AT, LOGO_CELL, LOGO_PITCH, WEAPON
except ImportError:
    raise ImportError('no game_screen.py: the build writes it into <build>/tests/web/python (target '
                      'web_game_screen); that folder goes on PYTHONPATH, as ctest puts it') from None

GREEN = (0, 228, 48)  # raylib's GREEN: the counts line
LIFE = (172, 50, 50)  # the middle of a life icon
LIFE_ICONS = (20, 94, 168)  # x of each life icon; they are 64 pixels square, their tops at y 366
MOUSE_RADIANS_PER_PIXEL = 0.003
HALF_WIDTH_TAN = math.tan(math.radians(30)) * 800 / 450  # vertical fov 60°, 16:9


# --- what the picture shows ------------------------------------------------------------------

def black(p):
    return p == (0, 0, 0)


def playing(picture):
    """Whether `picture` (the game's 800×450) is a play frame: the crosshair at the centre."""
    return picture.at(*CROSSHAIR_AT) == CROSSHAIR


def near_crosshair(x, y):
    """Whether game pixel (x, y) is in the crosshair's 21-pixel square."""
    return abs(x - CROSSHAIR_AT[0]) <= 10 and abs(y - CROSSHAIR_AT[1]) <= 10


def logo_cell(picture, i, j):
    """The colour at the middle of logo cell (row i, column j)."""
    return picture.at(LOGO_AT[0] + j * LOGO_PITCH + LOGO_CELL // 2, LOGO_AT[1] + i * LOGO_PITCH + LOGO_CELL // 2)


def prompt_lit(picture):
    return picture.count(190, 325, 420, 345, lambda p: p[0] == 0 and p[1] > 200 and 0 < p[2] < p[1]) > 0


def weapon_top(picture):
    for y in range(232, picture.height):
        for x in range(380, 421):
            if picture.at(x, y) in WEAPON:
                return y
    return picture.height


def lives(picture):
    return sum(1 for x in LIFE_ICONS if picture.at(x + 32, 366 + 25) == LIFE)


def skull(p):
    return (p[0] < 60 and p[1] > 200 and p[2] > 200) or (p[0] > 120 and p[1] < 70 and p[2] < 70)


def skull_columns(picture):
    """x of every skull-coloured pixel in the band around the horizon, crosshair left out."""
    xs = []
    for y in range(60, 255):
        for x in range(0, picture.width, 2):
            if near_crosshair(x, y):
                continue
            if skull(picture.at(x, y)):
                xs.append(x)
    return xs


def skull_pixels(picture):
    """Skull-coloured pixels in the columns around the crosshair (the skull the view is turned to;
    narrow, so that a skull rising elsewhere does not count), clear of the HUD's counts and lives."""
    return picture.count(340, 50, 460, 360, skull)


def largest_skull(xs):
    """Of sorted skull columns, those of the widest group with no gap over 24 px: one skull (or
    skulls one behind the other), so that the aim is never the empty middle between two."""
    groups = [[]]
    for x in xs:
        if groups[-1] and x - groups[-1][-1] > 24:
            groups.append([])
        groups[-1].append(x)
    return max(groups, key=len)


def counts_width(picture):
    """Right end of the "KILLS: k  SCORE: s" line; a first kill lengthens it (SCORE: 0 → 100)."""
    right = 0
    for y in range(18, 42):
        for x in range(18, 500):
            if picture.at(x, y) == GREEN:
                right = max(right, x)
    return right


# --- what the page shows around the game -------------------------------------------------------

def paused(browser):
    """Whether the page shows the pause over the game (the pointer lock was lost in play)."""
    return browser.js('const l = document.querySelector(".platform-pause");'
                      'return !!l && getComputedStyle(l).display !== "none";')


def layer_shown(browser, name):
    """The text of the page's layer `name` over the canvas (platform-pause, platform-context) while it shows,
    and whether it covers the canvas and is what a player sees at the canvas's middle."""
    return browser.js('''
        const l = document.querySelector("." + arguments[0]);
        if (!l || getComputedStyle(l).display === "none") return null;
        const a = l.getBoundingClientRect(), c = document.getElementById("canvas").getBoundingClientRect();
        const covers = Math.abs(a.left - c.left) < 1 && Math.abs(a.top - c.top) < 1 &&
                       Math.abs(a.width - c.width) < 1 && Math.abs(a.height - c.height) < 1;
        const seen = document.elementFromPoint(c.left + c.width / 2, c.top + c.height / 2);
        return [l.textContent, covers && !!seen && l.contains(seen)];''', name)


# --- a player's moves ---------------------------------------------------------------------

def moved_right(now, before, pixels):
    """Whether the game's mouse moved `pixels` right. Chromium's protocol delivers every pixel. A
    real X pointer in WebKitGTK's pointer lock is put back after each motion it reads, and a step
    that lands between its read and its put-back is lost: there a move may arrive short, never long."""
    if ENGINE == 'chromium':
        return now[0] == before[0] + pixels
    return before[0] + pixels * 2 // 3 <= now[0] <= before[0] + pixels


def wants_the_mouse(b):
    """Whether the game has asked for the pointer lock (DisableCursor), which it does as play starts."""
    return b.js('return !!(Module.platform.input && Module.platform.input.wantLock)')


def start_play(b):
    """A click held until the game has seen it (a frame or two), as a hand clicks: it captures the
    mouse in every engine. Not longer: Chromium grants a lock only within seconds of the press."""
    b.press_at(*b.canvas_point(400, 225))
    b.wait_for(lambda: wants_the_mouse(b), bool, 'the game never asked for the mouse')
    b.release()
    b.wait_for(lambda: b.hook('pointerLocked'), bool, 'the click did not capture the mouse')
    b.wait_for(lambda: b.grab(), playing, 'play never started')


def aim_at_a_skull(b, picture, turn):
    """One look of a closed loop on the game's pixels: whether a skull's sprites sit under the
    crosshair in `picture`; if not, turns the view (turn(radians)) towards one, or a quarter turn to
    look for one, and lets two frames pass."""
    xs = largest_skull(sorted(skull_columns(picture)))
    middle = CROSSHAIR_AT[0]
    if len(xs) >= 25 and abs(xs[len(xs) // 2] - middle) <= 6:  # the middle of its pixels
        return True
    # Looking for one, either way round: the way the pointer has room to move in the page.
    search = math.pi / 3 * b.toward_middle()
    turn(search if len(xs) < 25 else math.atan((xs[len(xs) // 2] - middle) / middle * HALF_WIDTH_TAN))
    b.frames(2)
    return False


def shoot_a_skull(case, turn, shoot):
    """Closed loop on the game's pixels: turns the view (turn(radians)) until a skull's sprites sit
    under the crosshair, then shoots (shoot()); fails unless the counts line grows by a kill within
    150 looks."""
    b = case.b
    width = counts_width(b.grab())
    case.assertGreater(width, 100, 'no counts on show')
    for _ in range(150):
        picture = b.grab()
        if counts_width(picture) != width:
            break
        if not aim_at_a_skull(b, picture, turn):
            continue
        shoot()
        b.frames(12)  # the shot cooldown
    else:
        case.fail('no kill in 150 looks')
    # The line grows by the score's new digits (0 → 100 or 2000); only a kill changes it so.
    case.assertGreater(counts_width(picture), width, 'the counts changed but not by a kill')
