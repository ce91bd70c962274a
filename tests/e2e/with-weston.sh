#!/usr/bin/env bash
# Runs a command with a Wayland compositor: weston on its X11 back end, inside the test's Xvfb
# (with-xvfb.sh), so that X input from xdotool reaches the focused Wayland window through
# weston's seat (weston's headless back end has no seat, and SDL 2.26 fails in SDL_Init there).
#   KIZE_WESTON_SCALE   the output's scale (default 1)
#   KIZE_WESTON_OUTPUT  the output in real pixels, WxH (default 1920x1080); the X screen must hold it
# The command gets WAYLAND_DISPLAY and KIZE_WESTON_WINDOW, weston's X window (decimal id).
set -u
command -v weston >/dev/null || { echo "with-weston: weston is not installed" >&2; exit 1; }
scale=${KIZE_WESTON_SCALE:-1}
output=${KIZE_WESTON_OUTPUT:-1920x1080}
width=${output%x*}
height=${output#*x}
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
chmod 700 "$XDG_RUNTIME_DIR"
wpid=
trap '[ -n "$wpid" ] && kill "$wpid" 2>/dev/null && wait "$wpid" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
# No panel, never idle, a background no game pixel has.
cat >"$XDG_RUNTIME_DIR/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff2040c0
INI
# The x11 back end's size is in the output's logical units.
weston --config="$XDG_RUNTIME_DIR/weston.ini" --backend=x11-backend.so --scale="$scale" \
    --width=$((width / scale)) --height=$((height / scale)) --socket=kize-wayland \
    >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
wpid=$!
# Ready once its output window is on the X server and its shell is started; a hang guard of a minute.
for _ in $(seq 1 1200); do
    grep -q "launching '.*weston-desktop-shell'" "$XDG_RUNTIME_DIR/weston.log" && break
    kill -0 "$wpid" 2>/dev/null || { cat "$XDG_RUNTIME_DIR/weston.log" >&2; exit 1; }
    sleep 0.05
done
KIZE_WESTON_WINDOW=$(xdotool search --class weston 2>/dev/null | head -n1)
[ -n "$KIZE_WESTON_WINDOW" ] || { echo "with-weston: weston did not start" >&2; cat "$XDG_RUNTIME_DIR/weston.log" >&2; exit 1; }
export KIZE_WESTON_WINDOW WAYLAND_DISPLAY=kize-wayland
"$@"
