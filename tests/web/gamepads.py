"""raylib's pad buttons and axes, by name, as the page's test hook reports them (read from the
platform's raylib.h), and a pad at rest."""
import os
import re

PROJECT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))

with open(os.path.join(PROJECT, 'platform', 'include', 'raylib.h')) as header:
    RAYLIB = {name: int(value) for name, value in re.findall(r'\b(GAMEPAD_(?:BUTTON|AXIS)_\w+) = (\d+)', header.read())}
SOUTH_BUTTON = RAYLIB['GAMEPAD_BUTTON_RIGHT_FACE_DOWN']
EAST_BUTTON = RAYLIB['GAMEPAD_BUTTON_RIGHT_FACE_RIGHT']
AT_REST = [0, 0, 0, 0, -1, -1]  # sticks centred, triggers released
