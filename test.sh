#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a Release
# build, then once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

# Unity builds (several sources compiled as one, 16 at a time) more than halve
# the build time on small CI machines; day-to-day builds compile file by file.
unity=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16)

echo "== Release build"
scripts/build.sh build "${unity[@]}"
(cd build && ctest --output-on-failure -j "$jobs" | tee ctest.log | tail -n 40)

echo "== Sanitizer build (address, undefined)"
scripts/build.sh build-asan "${unity[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DPUZZLES_SANITIZE=ON -DPUZZLES_BENCH=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
   ctest --output-on-failure -j "$jobs" | tee ctest.log | tail -n 40)

echo "== Summary"
grep -h 'tests passed' build/ctest.log build-asan/ctest.log
