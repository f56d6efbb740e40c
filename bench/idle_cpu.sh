#!/usr/bin/env bash
# CPU time a still screen costs, in a real window under Xvfb, side by side
# in the same seconds with the floor (bench/floor/floor.c: SDL2 alone, idling
# on events) and, where Debian's sgt-puzzles is installed, sgt-fifteen (GTK):
# the share of one core each process uses over SECONDS_MEASURED (default 10)
# seconds, and its wake-ups a second (voluntary context switches), on
#   hub       the hub, nothing moving
#   clock     a 方块迷途 level, its clock ticking once a second
#   complete  方块迷途's level-complete screen, its star pulsing
# Needs: xvfb, xdotool (installed here when missing).
#   bench/idle_cpu.sh [build-dir]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${SECONDS_MEASURED:-10}
source "$here/bench/lib/window_bench.sh"
window_bench_setup "${1:-$here/build}"
hz=$(getconf CLK_TCK)

# Share of one core process $1 uses over the measured seconds, in per cent,
# and its wake-ups a second: "2.0% 30/s".
core_share() {
  local before after wb wa
  before=$(cpu_ticks "$1"); wb=$(wakeups "$1"); sleep "$seconds"; after=$(cpu_ticks "$1"); wa=$(wakeups "$1")
  awk -v t=$((after - before)) -v w=$((wa - wb)) -v hz="$hz" -v s="$seconds" \
    'BEGIN{printf "%.2f%% %d/s", 100 * t / hz / s, w / s}'
}

# Each scenario: the scene to start in and the script that reaches the screen.
scenario_script() {
  local name=$1
  echo "wait 0.05"
  echo "click FCM_Canvas/Panel1/WzdlBtn"   # the teen-mode notice of a fresh data dir
  echo "wait 1"
  if [ "$name" != hub ]; then
    echo "click Canvas/PanelChooseLevel/ListArea/ScrollView/Content/Btns Holder/BtnLevel"
    echo "wait 3"
  fi
  if [ "$name" = complete ]; then
    echo "click GameField/SquaresHolder/Square0"   # level 1's one tap
    echo "wait 3"
  fi
  # The script ends here: the program runs on as a player left it.
  echo "screenshot $work/$name.ready.png"
}
scenario_scene() { [ "$1" = hub ] && echo 0 || echo 9; }

printf '%-10s %16s %16s%s\n' screen puzzles floor "${fifteen:+      sgt-fifteen}"
"$floor" >/dev/null 2>&1 &
floor_pid=$!
fifteen_pid=
if [ -n "$fifteen" ]; then
  "$fifteen" >/dev/null 2>&1 &
  fifteen_pid=$!
  wait_for_window "$fifteen_pid"
fi
wait_for_window "$floor_pid"
sleep 1
for name in hub clock complete; do
  scenario_script "$name" >"$work/$name.script"
  "$puzzles" --data-dir "$work/data-$name" --server http://127.0.0.1:9 --geo http://127.0.0.1:9 \
    --scene "$(scenario_scene "$name")" --script "$work/$name.script" >"$work/$name.log" 2>&1 &
  pid=$!
  for _ in $(seq 600); do [ -s "$work/$name.ready.png" ] && break; sleep 0.05; done
  [ -s "$work/$name.ready.png" ] || { echo "$name: the screen was not reached" >&2; cat "$work/$name.log" >&2; exit 1; }
  sleep 1
  # Every process measured over the same seconds.
  core_share "$floor_pid" >"$work/floor.share" &
  floor_job=$!
  fifteen_job=
  if [ -n "$fifteen_pid" ]; then core_share "$fifteen_pid" >"$work/fifteen.share" & fifteen_job=$!; fi
  ours=$(core_share "$pid")
  wait "$floor_job" $fifteen_job
  printf '%-10s %16s %16s %16s\n' "$name" "$ours" "$(cat "$work/floor.share")" "$([ -n "$fifteen_pid" ] && cat "$work/fifteen.share")"
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
kill "$floor_pid" $fifteen_pid; wait "$floor_pid" $fifteen_pid 2>/dev/null || true
