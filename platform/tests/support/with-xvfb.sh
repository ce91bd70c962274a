#!/usr/bin/env bash
# Runs a command under a private Xvfb server. The server picks a free display itself
# (-displayfd), so tests can run in parallel. The command's exit status is returned.
#   KIZE_XVFB_SCREEN  the screen, default 1280x800x24 (e.g. 1920x1080x24)
#   KIZE_XVFB_WM      a window manager to run on it first (e.g. openbox), for what needs one:
#                     minimizing, fullscreen and back
set -u
command -v Xvfb >/dev/null || { echo "with-xvfb: Xvfb is not installed" >&2; exit 1; }
dir=$(mktemp -d)
wmpid=
trap '[ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null; kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 "${KIZE_XVFB_SCREEN:-1280x800x24}" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xpid=$!
for _ in $(seq 1 200); do
    [ -s "$dir/display" ] && break
    kill -0 "$xpid" 2>/dev/null || { cat "$dir/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
[ -s "$dir/display" ] || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$dir/display")"
if [ -n "${KIZE_XVFB_WM:-}" ]; then
    command -v "$KIZE_XVFB_WM" >/dev/null || { echo "with-xvfb: $KIZE_XVFB_WM is not installed" >&2; exit 1; }
    "$KIZE_XVFB_WM" >"$dir/wm.log" 2>&1 &
    wmpid=$!
    # Ready once it announces itself on the root window (EWMH); a hang guard of a minute.
    for _ in $(seq 1 1200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        kill -0 "$wmpid" 2>/dev/null || { cat "$dir/wm.log" >&2; exit 1; }
        sleep 0.05
    done
fi
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}
# Sanitizer runs: keep Mesa's driver loaded until exit, so that LeakSanitizer can still see the
# driver's own memory (once the driver is unloaded its blocks look leaked and unattributable).
if [ -n "${KIZE_PRELOAD_GL_DRIVER:-}" ]; then
    export LD_PRELOAD="$KIZE_PRELOAD_GL_DRIVER${LD_PRELOAD:+:$LD_PRELOAD}"
fi
"$@"
