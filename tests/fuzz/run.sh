#!/usr/bin/env bash
# tests/fuzz/run.sh SECONDS
# Builds the fuzzing target with the release's clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/ and runs it for SECONDS (60 by
# default) from the committed seeds. New inputs go to build-fuzz/corpus;
# a crash or a broken invariant stops it with a nonzero status and leaves
# the input as build-fuzz/crash-*.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build-fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZELMORIX_FUZZ=ON -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$(nproc)" --target zelmorix-fuzz
mkdir -p "$build/corpus"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Absolute paths: the target works in a directory of its own.
"$build/tests/fuzz/zelmorix-fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=30 \
  -print_final_stats=1 -artifact_prefix="$build/" "$build/corpus" "$root/tests/fuzz/seeds"
