#!/usr/bin/env bash
# Installs what is missing, checks the source, builds everything with warnings as errors,
# runs every test and checks the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/check-source.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQOV_WERROR=ON
cmake --build build/test
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure
# The package's install rules, made from the programs just built and tested
# (scripts/package.sh makes the Release package from a build of its own).
(cd build/test && cpack -G DEB)
bash scripts/check-package.sh build/test/qovinfc_*_amd64.deb
if [ -x scripts/fuzz.sh ]; then
    bash scripts/fuzz.sh
fi
