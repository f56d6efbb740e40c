#!/usr/bin/env bash
# Start-up time and peak memory of the windowed program under Xvfb, side by
# side with Debian's sgt-fifteen (GTK), ten runs each; prints medians and the
# ratio. Needs: xvfb, xdotool, sgt-puzzles (installed here when missing).
#   bench/startup.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-10}
source "$here/bench/lib/window_bench.sh"
window_bench_setup "${1:-$here/build}"

ours_ms=(); ours_kb=(); theirs_ms=(); theirs_kb=()
for i in $(seq "$runs"); do
  # Ours: exec until the first hub frame has been presented.
  stamp=$work/stamp; rm -f "$stamp"
  t0=$(now_ns)
  PUZZLES_FIRST_FRAME_STAMP=$stamp "$puzzles" --data-dir "$work/data" --server http://127.0.0.1:9 >/dev/null 2>&1 &
  pid=$!
  while [ ! -s "$stamp" ]; do sleep 0.002; done
  t1=$(cat "$stamp")
  sleep 1   # let the hub run a little before reading its peak memory
  ours_ms+=($(( (t1 - t0) / 1000000 ))); ours_kb+=($(hwm_kb "$pid"))
  kill "$pid"; wait "$pid" 2>/dev/null || true

  # sgt-fifteen: exec until its window is mapped.
  t0=$(now_ns)
  "$fifteen" >/dev/null 2>&1 &
  pid=$!
  wait_for_window "$pid"
  t1=$(now_ns)
  sleep 1
  theirs_ms+=($(( (t1 - t0) / 1000000 ))); theirs_kb+=($(hwm_kb "$pid"))
  kill "$pid"; wait "$pid" 2>/dev/null || true
done

om=$(printf '%s\n' "${ours_ms[@]}" | median); tm=$(printf '%s\n' "${theirs_ms[@]}" | median)
ok=$(printf '%s\n' "${ours_kb[@]}" | median); tk=$(printf '%s\n' "${theirs_kb[@]}" | median)
echo "start-up to first frame (median of $runs): puzzles ${om} ms, sgt-fifteen ${tm} ms, ratio $(awk -v a="$om" -v b="$tm" 'BEGIN{printf "%.2f", a/b}')"
echo "peak resident memory VmHWM (median): puzzles $((ok / 1024)) MB, sgt-fifteen $((tk / 1024)) MB, ratio $(awk -v a="$ok" -v b="$tk" 'BEGIN{printf "%.2f", a/b}')"
