#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for a bounded time.
# Usage: bash fuzz/run.sh [seconds per target, default 60]
# Needs Debian's clang and libclang-rt-14-dev (apt-get install clang libclang-rt-14-dev).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! command -v clang++ >/dev/null; then
    echo "clang++ is missing: apt-get install clang libclang-rt-14-dev" >&2
    exit 1
fi
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DGALLOWBY_LIBRARY_ONLY=ON -DGALLOWBY_BUILD_FUZZ=ON \
    -DGALLOWBY_BUILD_TESTS=OFF -DGALLOWBY_BUILD_BENCH=OFF
cmake --build build-fuzz --target category_load_fuzz -j2
corpus=build-fuzz/fuzz/corpus/category_load
mkdir -p "$corpus"
# A few seeds in the file format, so that the fuzzer starts from real category files.
printf 'Jaws\r\nAlien\r\nCATEGORY=ON\r\n' >"$corpus/seed-on"
printf 'Jaws\rcategory=off' >"$corpus/seed-off"
printf 'A\nB\r\r\nCATEGORY=OFF\r\n\r\n' >"$corpus/seed-odd"
./build-fuzz/fuzz/category_load_fuzz -max_total_time="$seconds" -max_len=4096 \
    -artifact_prefix=build-fuzz/fuzz/ "$corpus"
