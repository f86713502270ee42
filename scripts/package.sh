#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and makes its Debian
# package, build/package/qovinfc_<version>_amd64.deb, then checks it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOV_TESTS=OFF -DQOV_BENCH=OFF
cmake --build build/package
# The picture the AppStream metadata shows, taken of the program just built.
cmake --build build/package --target screenshots
(cd build/package && cpack -G DEB)
bash scripts/check-package.sh build/package/qovinfc_*_amd64.deb
