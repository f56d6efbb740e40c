#!/usr/bin/env bash
# Start-up time and peak memory of the windowed program under Xvfb, side by
# side with the floor (bench/floor/floor.c: SDL2 alone showing a 450 × 800
# software window) and, where Debian's sgt-puzzles is installed, sgt-fifteen
# (GTK); RUNS (default 9) runs each, interleaved; prints medians and ratios.
# Ours and the floor: exec until the first frame was presented (both write
# PUZZLES_FIRST_FRAME_STAMP); sgt-fifteen: exec until its window is mapped.
# Peak memory: VmHWM one second after start.
#   bench/startup.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-9}
source "$here/bench/lib/window_bench.sh"
window_bench_setup "${1:-$here/build}"

# run_stamped NAME COMMAND...: one run; appends to NAME_ms and NAME_kb.
run_stamped() {
  local name=$1; shift
  local stamp=$work/stamp t0 t1 pid
  rm -f "$stamp"
  t0=$(now_ns)
  PUZZLES_FIRST_FRAME_STAMP=$stamp "$@" >/dev/null 2>&1 &
  pid=$!
  t1=$(wait_for_stamp "$stamp")
  sleep 1
  eval "${name}_ms+=($(( (t1 - t0) / 1000 )))"   # µs
  eval "${name}_kb+=($(hwm_kb "$pid"))"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

ours_ms=(); ours_kb=(); floor_ms=(); floor_kb=(); fifteen_ms=(); fifteen_kb=()
for i in $(seq "$runs"); do
  rm -rf "$work/data"
  run_stamped ours "$puzzles" --data-dir "$work/data" --server http://127.0.0.1:9 --geo http://127.0.0.1:9
  run_stamped floor "$floor"
  if [ -n "$fifteen" ]; then
    t0=$(now_ns)
    "$fifteen" >/dev/null 2>&1 &
    pid=$!
    wait_for_window "$pid"
    t1=$(now_ns)
    sleep 1
    fifteen_ms+=($(( (t1 - t0) / 1000 ))); fifteen_kb+=($(hwm_kb "$pid"))
    kill "$pid"; wait "$pid" 2>/dev/null || true
  fi
done

med() { printf '%s\n' "$@" | median; }
om=$(med "${ours_ms[@]}"); fm=$(med "${floor_ms[@]}")
ok=$(med "${ours_kb[@]}"); fk=$(med "${floor_kb[@]}")
ms() { awk -v u="$1" 'BEGIN{printf "%.1f ms", u / 1000}'; }
mb() { awk -v k="$1" 'BEGIN{printf "%.1f MB", k / 1024}'; }
line_ms="start-up to first frame (median of $runs): puzzles $(ms "$om"), floor $(ms "$fm")"
line_kb="peak resident memory VmHWM (median): puzzles $(mb "$ok"), floor $(mb "$fk")"
if [ -n "$fifteen" ]; then
  tm=$(med "${fifteen_ms[@]}"); tk=$(med "${fifteen_kb[@]}")
  line_ms+=", sgt-fifteen $(ms "$tm") (to its mapped window)"
  line_kb+=", sgt-fifteen $(mb "$tk")"
fi
echo "$line_ms; puzzles/floor $(ratio "$om" "$fm")${fifteen:+, puzzles/sgt-fifteen $(ratio "$om" "$tm")}"
echo "$line_kb; puzzles/floor $(ratio "$ok" "$fk")${fifteen:+, puzzles/sgt-fifteen $(ratio "$ok" "$tk")}"
