#!/usr/bin/env bash
# Installs what is missing, builds the program with its shipped store and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQOV_TESTS=OFF -DQOV_BENCH=OFF
cmake --build build/release --target qovinfc qovinfc-cli
# The help documents are looked up in the current folder: the program's own.
cd build/release/bin
exec ./qovinfc "$@"
