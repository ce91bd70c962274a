#!/usr/bin/env bash
# Refreshes docs/title.png and docs/play.png: the real game under Xvfb, scripted input, and
# the game's own F12 screenshots; and docs/phone.png: the web build in headless Chromium emulating
# a phone, with real touch events. Run after a change to how the game or the page looks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --build build --target docs_pictures web_game_screen
mkdir -p docs
platform/tests/support/with-xvfb.sh build/tests/e2e/docs_pictures build/kize docs
scripts/web.sh --build-only --build-dir build/web-page
PYTHONPATH=build/tests/web/python /usr/bin/python3 tests/web/phone_picture.py build/web-page docs/phone.png
echo "docs/title.png, docs/play.png and docs/phone.png updated"
