#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus AddressSanitizer and
# UndefinedBehaviorSanitizer) and fuzzes each for a given time.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (default 60, all)
# Work goes to build-fuzz/: the binaries, a growing corpus per target (seeded
# from the small corpus kept in the repository), and crash-* files. Copy a
# crash input into the target's corpus in the repository once it is fixed:
# ctest replays that corpus with the normal build, so it stays fixed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
out=$root/build-fuzz
mkdir -p "$out"

# One target a line: name | repository corpus | sources (the harness first) | extra flags and libraries.
# Paths are relative to the repository root.
targets=(
  "server_query | tests/fuzz/server/corpus/query | tests/fuzz/server/query_fuzz.cpp server/src/query_fields.cpp server/src/validation.cpp server/src/utf8.cpp | -Iserver/src"
  "server_http_request | tests/fuzz/server/corpus/http_request | tests/fuzz/server/http_request_fuzz.cpp server/src/http_request.cpp server/src/query_fields.cpp server/src/validation.cpp server/src/utf8.cpp | -Iserver/src"
  "server_geo_table | tests/fuzz/server/corpus/geo_table | tests/fuzz/server/geo_table_fuzz.cpp server/src/geo_table.cpp server/src/utf8.cpp | -Iserver/src -DSPDLOG_COMPILED_LIB -lspdlog -lfmt"
)

command -v clang++ >/dev/null || { echo "fuzz.sh: clang++ is missing (Debian package clang)" >&2; exit 1; }
trim() { sed 's/^ *//; s/ *$//' <<<"$1"; }
wanted=" $* "
summary=()
for row in "${targets[@]}"; do
  IFS='|' read -r name corpus sources flags <<<"$row"
  name=$(trim "$name"); corpus=$(trim "$corpus"); sources=$(trim "$sources"); flags=$(trim "$flags")
  [ $# -gt 0 ] && [[ "$wanted" != *" $name "* ]] && continue
  echo "== $name: build"
  (cd "$root" && clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
     $sources $flags -o "$out/$name")
  mkdir -p "$out/corpus-$name"
  cp -n "$root/$corpus"/* "$out/corpus-$name/" 2>/dev/null || true
  echo "== $name: fuzzing for $seconds s"
  log=$out/$name.log
  status=0
  (cd "$out" && ./"$name" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/crash-$name-" \
     "corpus-$name" >"$log" 2>&1) || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  if [ $status -eq 0 ]; then
    summary+=("$(printf '%-22s %12s executions, no finding' "$name" "${runs:-?}")")
  else
    summary+=("$(printf '%-22s %12s executions, FINDING (see %s)' "$name" "${runs:-?}" "$log")")
  fi
done
echo "== Summary"
printf '%s\n' "${summary[@]}"
