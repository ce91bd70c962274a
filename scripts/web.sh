#!/usr/bin/env bash
# Builds the game for the browser into build-web/ (emscripten) and serves it on 127.0.0.1, or
# packs it into one zip for a static host or a browser-game portal.
#   scripts/web.sh [--build-only | --bundle] [--port N] [--build-dir DIR]
#   --bundle     writes <build dir>/kize-<version>-web.zip (the page and its files) and says where
#   --build-dir  builds (and serves or packs) in DIR instead, as the tests do inside their own build tree
set -euo pipefail

mode=serve
port=8080
build_dir=
while [ $# -gt 0 ]; do
    case "$1" in
        --build-only) mode=build ;;
        --bundle) mode=bundle ;;
        --port) port="$2"; shift ;;
        --build-dir) build_dir="$(realpath -m "$2")"; shift ;;  # from where the script was called
        *) echo "usage: scripts/web.sh [--build-only | --bundle] [--port N] [--build-dir DIR]" >&2; exit 2 ;;
    esac
    shift
done
cd "$(dirname "$0")/.."
build_dir="${build_dir:-build-web}"

scripts/install-packages.sh web
# Debian's emcc finds its JavaScript optimizer's modules only through Debian's node module folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    # The asset embedder is built with emcc as well and runs under node.
    emcmake cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DKIZE_BUILD_TESTS=OFF -DKIZE_BUILD_BENCH=OFF \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)"
else
    # A tree configured by an older checkout may not know the targets asked for below yet.
    cmake "$build_dir" >/dev/null
fi

case "$mode" in
    build)
        cmake --build "$build_dir" --target kize_web_page -j2
        ;;
    bundle)
        cmake --build "$build_dir" --target kize_web_bundle -j2
        echo "web: the page is packed in $build_dir/kize-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")-web.zip"
        ;;
    serve)
        cmake --build "$build_dir" --target kize_web_page -j2
        echo "KIZE is served at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
        # Python's file server, with the MIME type browsers want for streaming WebAssembly compilation.
        exec python3 -c '
import functools, http.server, sys
handler = http.server.SimpleHTTPRequestHandler
handler.extensions_map[".wasm"] = "application/wasm"
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])),
                                functools.partial(handler, directory=sys.argv[2])).serve_forever()
' "$port" "$build_dir"
        ;;
esac
