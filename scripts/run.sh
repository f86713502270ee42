#!/usr/bin/env bash
# Installs what is missing, builds the program with its shipped store and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOV_TESTS=OFF -DQOV_BENCH=OFF
cmake --build build/release --target qovinfc qovinfc-cli
exec build/release/bin/qovinfc "$@"
