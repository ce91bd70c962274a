#!/usr/bin/env bash
# Builds the game for the browser into build-web/ (emscripten) and serves it on 127.0.0.1.
#   scripts/web.sh [--build-only] [--port N] [--build-dir DIR]
# --build-dir builds (and serves) in DIR instead, as the tests do inside their own build tree.
set -euo pipefail

build_only=0
port=8080
build_dir=
while [ $# -gt 0 ]; do
    case "$1" in
        --build-only) build_only=1 ;;
        --port) port="$2"; shift ;;
        --build-dir) build_dir="$(realpath -m "$2")"; shift ;;  # from where the script was called
        *) echo "usage: scripts/web.sh [--build-only] [--port N] [--build-dir DIR]" >&2; exit 2 ;;
    esac
    shift
done
cd "$(dirname "$0")/.."
build_dir="${build_dir:-build-web}"

# Debian's emcc finds its JavaScript optimizer's modules only through Debian's node module folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if ! command -v emcmake >/dev/null; then
    echo "web: emscripten is missing (scripts/install-packages.sh installs it)" >&2
    exit 1
fi
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    # The asset embedder is built with emcc as well and runs under node.
    emcmake cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DKIZE_BUILD_TESTS=OFF -DKIZE_BUILD_BENCH=OFF \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)"
fi
cmake --build "$build_dir" --target kize -j2

if [ "$build_only" = 1 ]; then exit 0; fi
echo "KIZE is served at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
# Python's file server, with the MIME type browsers want for streaming WebAssembly compilation.
exec python3 -c '
import functools, http.server, sys
handler = http.server.SimpleHTTPRequestHandler
handler.extensions_map[".wasm"] = "application/wasm"
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])),
                                functools.partial(handler, directory=sys.argv[2])).serve_forever()
' "$port" "$build_dir"
