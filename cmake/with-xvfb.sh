#!/usr/bin/env bash
# Runs a command under a private Xvfb server. The server picks a free display itself
# (-displayfd), so tests can run in parallel. The command's exit status is returned.
set -u
command -v Xvfb >/dev/null || { echo "with-xvfb: Xvfb is not installed" >&2; exit 1; }
dir=$(mktemp -d)
trap 'kill "$xpid" 2>/dev/null; wait "$xpid" 2>/dev/null; rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/xvfb.log" &
xpid=$!
for _ in $(seq 1 200); do
    [ -s "$dir/display" ] && break
    kill -0 "$xpid" 2>/dev/null || { cat "$dir/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
[ -s "$dir/display" ] || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$dir/display")"
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}
# Sanitizer runs: keep Mesa's driver loaded until exit, so that LeakSanitizer can still see the
# driver's own memory (once the driver is unloaded its blocks look leaked and unattributable).
if [ -n "${KIZE_PRELOAD_GL_DRIVER:-}" ]; then
    export LD_PRELOAD="$KIZE_PRELOAD_GL_DRIVER${LD_PRELOAD:+:$LD_PRELOAD}"
fi
"$@"
