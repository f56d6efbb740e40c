#!/usr/bin/env bash
# Start-up time and peak memory of the windowed program under Xvfb, side by
# side with Debian's sgt-fifteen (GTK), ten runs each; prints medians and the
# ratio. Needs: xvfb, xdotool, sgt-puzzles (installed here when missing).
#   bench/startup.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
runs=${RUNS:-10}
puzzles=$build/app/puzzles
[ -x "$puzzles" ] || { echo "build first: $puzzles is missing" >&2; exit 1; }
need=()
for pkg in xvfb xdotool sgt-puzzles; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo_=(); [ "$(id -u)" -ne 0 ] && sudo_=(sudo)
  "${sudo_[@]}" apt-get install -y -q "${need[@]}" >/dev/null
fi
fifteen=$(command -v sgt-fifteen || echo /usr/games/sgt-fifteen)

work=$(mktemp -d)
trap 'kill "${xvfb_pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb :97 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=:97
sleep 1

now_ns() { date +%s%N; }
hwm_kb() { awk '/VmHWM/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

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
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.002; done
  t1=$(now_ns)
  sleep 1
  theirs_ms+=($(( (t1 - t0) / 1000000 ))); theirs_kb+=($(hwm_kb "$pid"))
  kill "$pid"; wait "$pid" 2>/dev/null || true
done

om=$(printf '%s\n' "${ours_ms[@]}" | median); tm=$(printf '%s\n' "${theirs_ms[@]}" | median)
ok=$(printf '%s\n' "${ours_kb[@]}" | median); tk=$(printf '%s\n' "${theirs_kb[@]}" | median)
echo "start-up to first frame (median of $runs): puzzles ${om} ms, sgt-fifteen ${tm} ms, ratio $(awk -v a="$om" -v b="$tm" 'BEGIN{printf "%.2f", a/b}')"
echo "peak resident memory VmHWM (median): puzzles $((ok / 1024)) MB, sgt-fifteen $((tk / 1024)) MB, ratio $(awk -v a="$ok" -v b="$tk" 'BEGIN{printf "%.2f", a/b}')"
