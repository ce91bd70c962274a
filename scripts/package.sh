#!/usr/bin/env bash
# Builds the Debian package build-package/kize_<version>_<arch>.deb (a release build of the game
# alone; its dependencies are computed from the binary by dpkg-shlibdeps). Installs only the
# packages that takes (the `package` group), none of the test tools.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh package
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DKIZE_BUILD_TESTS=OFF -DKIZE_BUILD_BENCH=OFF
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB)
ls build-package/kize_*.deb
