# Sourced by the benchmarks that run real windows (startup.sh, idle_cpu.sh):
# the packages they need, an Xvfb display of their own, the floor program,
# sgt-fifteen when Debian's sgt-puzzles is installed, and small helpers.
# Sets $puzzles, $floor, $fifteen (empty when not installed) and $work;
# cleans up on exit.

# window_bench_setup BUILD_DIR: sets $puzzles and $floor (built there).
window_bench_setup() {
  puzzles=$1/app/puzzles
  floor=$1/bench/sdl_floor
  [ -x "$puzzles" ] || { echo "build first: $puzzles is missing" >&2; exit 1; }
  [ -x "$floor" ] || { echo "build first: $floor is missing (target sdl_floor)" >&2; exit 1; }
  local need=() pkg
  for pkg in xvfb xdotool; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || need+=("$pkg")
  done
  if [ ${#need[@]} -gt 0 ]; then
    local sudo_=(); [ "$(id -u)" -ne 0 ] && sudo_=(sudo)
    "${sudo_[@]}" apt-get install -y -q "${need[@]}" >/dev/null
  fi
  # sgt-fifteen is a third column only where Debian's sgt-puzzles is already installed.
  fifteen=
  if dpkg-query -W -f='${Status}' sgt-puzzles 2>/dev/null | grep -q 'install ok installed'; then
    fifteen=$(command -v sgt-fifteen || echo /usr/games/sgt-fifteen)
  else
    echo "sgt-puzzles is not installed: sgt-fifteen is left out" >&2
  fi
  work=$(mktemp -d)
  trap 'kill "${xvfb_pid:-0}" 2>/dev/null || true; rm -rf "$work"' EXIT
  # A display nobody else on the machine uses (DISPLAY_NUMBER picks one).
  local n=${DISPLAY_NUMBER:-$((100 + RANDOM % 100))}
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((100 + RANDOM % 100)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$n"
  until xdpyinfo >/dev/null 2>&1 || xdotool getmouselocation >/dev/null 2>&1; do sleep 0.05; done
}

now_ns() { date +%s%N; }
# Peak resident memory of a process, in kB.
hwm_kb() { awk '/VmHWM/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }
# CPU time (user + system) a process has used, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Times any thread of process $1 has gone to sleep of its own accord (its wake-ups).
wakeups() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n + 0}'; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.2f", (b > 0 ? a / b : 0)}'; }
# Waits until process $1 has a visible window.
wait_for_window() { until xdotool search --onlyvisible --pid "$1" >/dev/null 2>&1; do sleep 0.002; done; }
# Waits until FILE holds a first-frame stamp; prints it.
wait_for_stamp() { while [ ! -s "$1" ]; do sleep 0.002; done; cat "$1"; }
