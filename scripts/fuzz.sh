#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus AddressSanitizer and
# UndefinedBehaviorSanitizer) and fuzzes each for a given time.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (default 60, all)
# Work goes to build-fuzz/: the binaries, a growing corpus per target (seeded
# from the small corpus kept in the repository), and crash-* files. The game
# side's targets are one CMake-built program (tests/fuzz, puzzles-fuzz, in
# build-fuzz/ as a CMake tree with coverage over every source it links),
# which runs the target named by PUZZLES_FUZZ_TARGET. Copy a
# crash input into the target's corpus in the repository once it is fixed:
# ctest replays that corpus with the normal build, so it stays fixed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
out=$root/build-fuzz
mkdir -p "$out"

# One target a line: name | repository corpus | sources (the harness first) | extra flags and libraries.
# Paths are relative to the repository root. "cmake:TARGET" instead of the
# sources: the program is that CMake target of the game tree.
targets=(
  "server_query | tests/fuzz/server/corpus/query | tests/fuzz/server/query_fuzz.cpp server/src/query_fields.cpp server/src/validation.cpp server/src/utf8.cpp | -Iserver/src"
  "server_http_request | tests/fuzz/server/corpus/http_request | tests/fuzz/server/http_request_fuzz.cpp server/src/http/http_request.cpp server/src/query_fields.cpp server/src/validation.cpp server/src/utf8.cpp | -Iserver/src -Iserver/src/http"
  "server_geo_table | tests/fuzz/server/corpus/geo_table | tests/fuzz/server/geo_table_fuzz.cpp server/src/geo_table.cpp server/src/utf8.cpp | -Iserver/src -DSPDLOG_COMPILED_LIB -lspdlog -lfmt"
  "hbdd_level        | tests/fuzz/corpus/hbdd_level        | cmake:puzzles-fuzz |"
  "mhxw_board        | tests/fuzz/corpus/mhxw_board        | cmake:puzzles-fuzz |"
  "nwbt_stage        | tests/fuzz/corpus/nwbt_stage        | cmake:puzzles-fuzz |"
  "slidebox_level    | tests/fuzz/corpus/slidebox_level    | cmake:puzzles-fuzz |"
  "slidebox_settings | tests/fuzz/corpus/slidebox_settings | cmake:puzzles-fuzz |"
  "settings_file     | tests/fuzz/corpus/settings_file     | cmake:puzzles-fuzz |"
  "app_information   | tests/fuzz/corpus/app_information   | cmake:puzzles-fuzz |"
  "night_switch      | tests/fuzz/corpus/night_switch      | cmake:puzzles-fuzz |"
  "script            | tests/fuzz/corpus/script            | cmake:puzzles-fuzz |"
  "device_id         | tests/fuzz/corpus/device_id         | cmake:puzzles-fuzz |"
  "level_number      | tests/fuzz/corpus/level_number      | cmake:puzzles-fuzz |"
  "rank_answer       | tests/fuzz/corpus/rank_answer       | cmake:puzzles-fuzz |"
  "picture           | tests/fuzz/corpus/picture           | cmake:puzzles-fuzz |"
  "szhrd_save        | tests/fuzz/corpus/szhrd_save        | cmake:puzzles-fuzz |"
  "xzpt_best_times   | tests/fuzz/corpus/xzpt_best_times   | cmake:puzzles-fuzz |"
  "szlx_stage        | tests/fuzz/corpus/szlx_stage        | cmake:puzzles-fuzz |"
  "hbws_level        | tests/fuzz/corpus/hbws_level        | cmake:puzzles-fuzz |"
  "yxmp_stage        | tests/fuzz/corpus/yxmp_stage        | cmake:puzzles-fuzz |"
)

# The game tree: clang with coverage counters on every source (but those
# listed in tests/fuzz/coverage_ignore.txt), ASan and UBSan; configured once,
# built before each of its targets (quick when nothing changed).
game_tree=$out
build_game_target() {
  local coverage="-fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=$root/tests/fuzz/coverage_ignore.txt"
  if [ ! -f "$game_tree/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$game_tree" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
      -DCMAKE_C_FLAGS="$coverage" -DCMAKE_CXX_FLAGS="$coverage" \
      -DPUZZLES_SANITIZE=ON -DPUZZLES_FUZZ=ON -DPUZZLES_BENCH=OFF >"$out/game-configure.log"
  fi
  cmake --build "$game_tree" -j "${PUZZLES_JOBS:-4}" --target "$1" >"$out/game-build-$1.log"
}

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is missing (Debian package clang)" >&2; exit 1; }
trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }
wanted=" $* "
summary=()
for row in "${targets[@]}"; do
  IFS='|' read -r name corpus sources flags <<<"$row"
  name=$(trim "$name"); corpus=$(trim "$corpus"); sources=$(trim "$sources"); flags=$(trim "$flags")
  [ $# -gt 0 ] && [[ "$wanted" != *" $name "* ]] && continue
  echo "== $name: build"
  if [[ $sources == cmake:* ]]; then
    build_game_target "${sources#cmake:}"
    program=$game_tree/tests/fuzz/${sources#cmake:}
  else
    (cd "$root" && clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
       $sources $flags -o "$out/$name")
    program=$out/$name
  fi
  mkdir -p "$out/corpus-$name"
  cp -n "$root/$corpus"/* "$out/corpus-$name/" 2>/dev/null || true
  echo "== $name: fuzzing for $seconds s"
  log=$out/$name.log
  status=0
  (cd "$out" && PUZZLES_FUZZ_TARGET=$name "$program" -max_total_time="$seconds" -print_final_stats=1 \
     -rss_limit_mb=2048 -artifact_prefix="$out/crash-$name-" "corpus-$name" >"$log" 2>&1) || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  if [ $status -eq 0 ]; then
    summary+=("$(printf '%-22s %12s executions (%s/s), no finding' "$name" "${runs:-?}" "${rate:-?}")")
  else
    summary+=("$(printf '%-22s %12s executions (%s/s), FINDING (see %s)' "$name" "${runs:-?}" "${rate:-?}" "$log")")
  fi
done
echo "== Summary"
printf '%s\n' "${summary[@]}"
