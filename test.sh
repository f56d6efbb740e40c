#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the Release
# build play.sh runs (the same tree, file by file), then once more under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=${PUZZLES_JOBS:-$(nproc 2>/dev/null || echo 2)}
# Each step says when it began, so a CI log shows where the time goes.
step() { echo "== $* ($(date +%T), ${SECONDS}s in)"; }

step "Release build (the tree play.sh builds)"
scripts/build.sh build
step "Every header compiles on its own"
scripts/build.sh build -- all_verify_interface_header_sets
step "Release tests"
(cd build && ctest --output-on-failure -j "$jobs" | tee ctest.log | tail -n 40)
step "Debian packages (made, unpacked, run, validated)"
scripts/package-check.sh build

# The sanitizer tree compiles in unity batches (several sources as one, 16 at
# a time): that more than halves its build on small CI machines, and the
# Release tree above already compiles every file of the program on its own.
# (The test code is batched in both trees: tests/CMakeLists.txt.)
step "Sanitizer build (address, undefined)"
scripts/build.sh build-asan -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DPUZZLES_SANITIZE=ON -DPUZZLES_BENCH=OFF
step "Sanitizer tests"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
   ctest --output-on-failure -j "$jobs" | tee ctest.log | tail -n 40)

step "Summary"
grep -h 'tests passed' build/ctest.log build-asan/ctest.log
