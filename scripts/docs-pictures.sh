#!/usr/bin/env bash
# Refreshes docs/title.png and docs/play.png: the real game under Xvfb, scripted input, and
# the game's own F12 screenshots. Run after a change to how the game looks.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --build build --target docs_pictures
mkdir -p docs
cmake/with-xvfb.sh build/tests/e2e/docs_pictures build/kize docs
echo "docs/title.png and docs/play.png updated"
