#!/usr/bin/env bash
# Installs what is missing, builds, starts the local leaderboard server and the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
# The tree test.sh builds and checks; the two programs are enough to play.
scripts/build.sh build -- puzzles puzzle-server
data=${XDG_DATA_HOME:-$HOME/.local/share}/puzzles
mkdir -p "$data"
port=${PUZZLES_PORT:-18080}
# The key the local geolocation stand-in accepts; the game sends the same one.
export PUZZLE_SERVER_GEO_KEY=${PUZZLE_SERVER_GEO_KEY:-puzzles-local}
export PUZZLES_GEO_KEY=${PUZZLES_GEO_KEY:-$PUZZLE_SERVER_GEO_KEY}
server_pid=
if [ -x build/server/puzzle-server ]; then
  build/server/puzzle-server --port "$port" --db "sqlite:$data/leaderboard.db" \
    --content server/content >>"$data/server.log" 2>&1 &
  server_pid=$!
  trap '[ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null' EXIT
  # Give the server a moment to listen; the game plays offline if it never does.
  for _ in $(seq 50); do
    (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break
    sleep 0.05
  done
fi
build/app/puzzles --data-dir "$data" --server "http://127.0.0.1:$port" --geo "http://127.0.0.1:$port" "$@"
