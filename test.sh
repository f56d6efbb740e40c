#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a Release
# build, then once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)

echo "== Release build"
scripts/build.sh build
(cd build && ctest --output-on-failure -j "$jobs" | tee ctest.log | tail -n 40)

echo "== Sanitizer build (address, undefined)"
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPUZZLES_SANITIZE=ON -DPUZZLES_BENCH=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
   ctest --output-on-failure -j "$jobs" | tee ctest.log | tail -n 40)

echo "== Summary"
grep -h 'tests passed' build/ctest.log build-asan/ctest.log
