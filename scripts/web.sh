#!/usr/bin/env bash
# Builds the game for the browser into build-web/ (emscripten) and serves it on 127.0.0.1, or
# packs it into one zip for a static host or a browser-game portal.
#   scripts/web.sh [--build-only | --bundle] [--port N]
#   --bundle  writes build-web/kize-<version>-web.zip (index.html, kize.js, kize.wasm) and says where
set -euo pipefail
cd "$(dirname "$0")/.."

mode=serve
port=8080
while [ $# -gt 0 ]; do
    case "$1" in
        --build-only) mode=build ;;
        --bundle) mode=bundle ;;
        --port) port="$2"; shift ;;
        *) echo "usage: scripts/web.sh [--build-only | --bundle] [--port N]" >&2; exit 2 ;;
    esac
    shift
done

scripts/install-packages.sh web
# Debian's emcc finds its JavaScript optimizer's modules only through Debian's node module folder.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
if [ ! -f build-web/CMakeCache.txt ]; then
    # The asset embedder is built with emcc as well and runs under node.
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DKIZE_BUILD_TESTS=OFF -DKIZE_BUILD_BENCH=OFF \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)"
fi

case "$mode" in
    build)
        cmake --build build-web --target kize -j2
        ;;
    bundle)
        cmake --build build-web --target kize_web_bundle -j2
        echo "web: the page is packed in build-web/kize-$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-web/CMakeCache.txt)-web.zip"
        ;;
    serve)
        cmake --build build-web --target kize -j2
        echo "KIZE is served at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
        # Python's file server, with the MIME type browsers want for streaming WebAssembly compilation.
        exec python3 -c '
import functools, http.server, sys
handler = http.server.SimpleHTTPRequestHandler
handler.extensions_map[".wasm"] = "application/wasm"
http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])),
                                functools.partial(handler, directory="build-web")).serve_forever()
' "$port"
        ;;
esac
