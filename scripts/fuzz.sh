#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) and runs each for a few
# seconds on its seed corpus. Any crash, leak or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${QOV_FUZZ_SECONDS:-5}"
targets=(package archive json restore layout)

CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQOV_FUZZ=ON -DQOV_TESTS=OFF -DQOV_BENCH=OFF >/dev/null
cmake --build build/fuzz -j2 --target "${targets[@]/#/fuzz_}"

artifacts=build/fuzz/artifacts
mkdir -p "$artifacts"
for t in "${targets[@]}"; do
    # libFuzzer adds what it finds to the first corpus folder: keep the committed seeds clean.
    work="$(mktemp -d)"
    cp fuzz/corpus/"$t"/* "$work"/
    echo "fuzz_$t: ${seconds}s"
    if ! build/fuzz/bin/fuzz_"$t" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=2048 \
        -print_final_stats=0 -artifact_prefix="$artifacts/$t-" "$work" 2>build/fuzz/fuzz_"$t".log; then
        tail -n 60 build/fuzz/fuzz_"$t".log
        echo "fuzz_$t failed; reproducer in $artifacts" >&2
        rm -rf "$work"
        exit 1
    fi
    grep -E "^Done|DONE" build/fuzz/fuzz_"$t".log | tail -n 1 || true
    rm -rf "$work"
done
