#!/usr/bin/env bash
# Configures and builds one build tree:
#   scripts/build.sh DIR [extra cmake args...] [-- targets...]
# PUZZLES_JOBS sets the parallel jobs (default: the cores this process may use).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
dir=$1; shift
configure=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do configure+=("$1"); shift; done
[ $# -gt 0 ] && shift
targets=()
for t in "$@"; do targets+=(--target "$t"); done
jobs=${PUZZLES_JOBS:-$(nproc 2>/dev/null || echo 2)}
# ccache (used when installed): paths below the checkout count as relative
# and the build folder is not part of the key, so another clone of the same
# sources on this machine (a second CI run) reuses the compiled objects.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake -S "$here" -B "$dir" -DCMAKE_BUILD_TYPE=Release "${configure[@]}" >/dev/null
cmake --build "$dir" -j "$jobs" "${targets[@]}"
