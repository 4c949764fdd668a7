#!/usr/bin/env bash
# ./velqa demo, after the build: shows what the build tree holds so far.
set -euo pipefail
BUILD="$1"
echo "velqa demo: built in $BUILD"
for t in "$BUILD"/tests/test_*; do
    [ -x "$t" ] && echo "  test suite: $(basename "$t")"
done
for b in "$BUILD"/bench/bench_*; do
    [ -x "$b" ] && echo "  benchmark:  $(basename "$b") (./velqa bench)"
done
echo "The export screen and the host arrive with the module; run ./velqa test for the suites."
