#!/usr/bin/env bash
# Measures puzzle-server on loopback and prints the figures side by side:
#   the bare HTTP ceiling (a constant answer on puzzle-server's HTTP layer, and
#   on tuned cpp-httplib for comparison), redis-benchmark ZADD/ZRANK at 1,000
#   and 1,000,000 members, and save.php / ranks.php on SQLite, on Redis and on
#   Redis via a nutcracker proxy over 3 shards, at 10,000 and 1,000,000 seeded
#   players, with the server's peak memory; pipelining (depth 64, a 5 KB
#   picture) and /healthz, beside nginx when there is one (NGINX=path, or on
#   PATH); 10,000 slow readers (memory idle, at the peak, after); and the
#   fsync latency that bounds durable saves.
# Usage: bench/server/run.sh [BUILD_DIR] ; env: DURATION (default 10s),
#   POPULATIONS (default "10000 1000000"), BACKENDS (default "sqlite redis redis-shards"),
#   CONNECTIONS (64), THREADS (wrk, 2), SERVER_CPUS / WRK_CPUS (taskset core
#   lists for the servers and for wrk, e.g. 8-11 and 12-13; default: unpinned).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build}
server_bin=$build/server/puzzle-server
constant_bin=$build/bench/server/constant_server
duration=${DURATION:-10s}
populations=${POPULATIONS:-"10000 1000000"}
backends=${BACKENDS:-"sqlite redis redis-shards"}
connections=${CONNECTIONS:-64}
wrk_threads=${THREADS:-2}
# Pinning keeps the servers and the load generator off each other's cores.
on_server_cpus=(${SERVER_CPUS:+taskset -c "$SERVER_CPUS"})
on_wrk_cpus=(${WRK_CPUS:+taskset -c "$WRK_CPUS"})
for tool in wrk redis-server redis-benchmark redis-cli; do
  command -v $tool >/dev/null || { echo "run.sh: $tool is missing" >&2; exit 1; }
done
nutcracker_bin=$(command -v nutcracker || echo /usr/sbin/nutcracker)
if [[ " $backends " == *" redis-shards "* ]] && [ ! -x "$nutcracker_bin" ]; then
  echo "run.sh: nutcracker is missing (Debian package nutcracker)" >&2; exit 1
fi
[ -x "$server_bin" ] && [ -x "$constant_bin" ] || { echo "run.sh: build $build first (targets puzzle-server, constant_server)" >&2; exit 1; }
nginx_bin=${NGINX:-$(command -v nginx || true)}
ulimit -n 65536 2>/dev/null || true  # the slow readers hold 10,000 sockets

# A disk-backed work directory (not tmpfs), so that fsync costs what it costs.
work=$(mktemp -d "${BENCH_DIR:-/var/tmp}/puzzle-bench.XXXXXX")
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
wait_port() { for _ in $(seq 1 600); do (exec 3<>/dev/tcp/127.0.0.1/$1) 2>/dev/null && return 0; sleep 0.1; done; echo "port $1 never opened" >&2; return 1; }
results=$work/results.txt
: > "$results"

# wrk_row LABEL URL [LUA] : requests/s, p50, p99 into the results table.
wrk_row() {
  local label=$1 url=$2 lua=${3:-}
  local out
  out=$("${on_wrk_cpus[@]}" wrk -t"$wrk_threads" -c"$connections" -d"$duration" --latency ${lua:+-s "$lua"} "$url")
  local rps p50 p99 errors
  rps=$(awk '/Requests\/sec/ {print $2}' <<<"$out")
  p50=$(awk '$1=="50%" {print $2}' <<<"$out")
  p99=$(awk '$1=="99%" {print $2}' <<<"$out")
  errors=$(awk '/Non-2xx|Socket errors/ {print}' <<<"$out" | tr '\n' ' ')
  printf '%-56s %12s %10s %10s  %s\n' "$label" "$rps" "$p50" "$p99" "$errors" | tee -a "$results"
}

echo "== HTTP ceiling: constant handler"
for mode in own httplib; do
  port=$(free_port)
  if [ $mode = own ]; then "${on_server_cpus[@]}" "$constant_bin" --port "$port" >/dev/null &
  else "${on_server_cpus[@]}" "$constant_bin" --port "$port" --httplib >/dev/null & fi
  pid=$!; pids+=($pid); wait_port "$port"
  wrk_row "constant handler ($([ $mode = own ] && echo "our HTTP layer" || echo "cpp-httplib, tuned"))" "http://127.0.0.1:$port/"
  kill $pid; wait $pid 2>/dev/null || true
done

echo "== Pipelining and /healthz"
port=$(free_port)
"${on_server_cpus[@]}" "$server_bin" --port "$port" --db "sqlite:$work/pipeline.db" --content "$root/server/content" \
  --rate-limit 0 --log-level warn 2>"$work/pipeline.log" &
pid=$!; pids+=($pid); wait_port "$port"
wrk_row "pipelined x64, 5 KB picture (puzzle-server)" "http://127.0.0.1:$port" "$here/pipeline.lua"
wrk_row "/healthz (puzzle-server)" "http://127.0.0.1:$port/healthz"
kill $pid; wait $pid 2>/dev/null || true
if [ -n "$nginx_bin" ]; then
  # nginx with as many workers as the server has connection threads, serving the same content.
  port=$(free_port)
  mkdir -p "$work/nginx"
  cat > "$work/nginx/nginx.conf" <<EOF
user root;
worker_processes 4;
daemon off;
error_log stderr warn;
pid $work/nginx/nginx.pid;
events { worker_connections 20000; }
http {
  access_log off;
  sendfile on;
  keepalive_requests 100000;
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  types { image/png png; }
  server {
    listen 127.0.0.1:$port;
    root $root/server/content;
    location = /healthz { default_type application/json; return 200 '{"status":"ok","backend":"sqlite"}'; }
  }
}
EOF
  "${on_server_cpus[@]}" "$nginx_bin" -p "$work/nginx" -c "$work/nginx/nginx.conf" -e stderr 2>"$work/nginx.log" &
  pid=$!; pids+=($pid); wait_port "$port"
  wrk_row "pipelined x64, 5 KB picture (nginx $("$nginx_bin" -v 2>&1 | sed 's|.*/||'))" "http://127.0.0.1:$port" "$here/pipeline.lua"
  wrk_row "/healthz (nginx, a constant)" "http://127.0.0.1:$port/healthz"
  kill $pid; wait $pid 2>/dev/null || true
  # Behind nginx as a reverse proxy: 512 clients saving through it, the
  # proxy named with --trusted-proxy (a server without that option is run
  # without it, and its clients then share the proxy's connection cap).
  port=$(free_port); proxy=$(free_port)
  trusted=(); "$server_bin" --help | grep -q -- --trusted-proxy && trusted=(--trusted-proxy 127.0.0.1)
  "${on_server_cpus[@]}" "$server_bin" --port "$port" --db "sqlite:$work/proxied.db" --content "$root/server/content" \
    --rate-limit 0 --log-level warn "${trusted[@]}" 2>"$work/proxied.log" &
  server_pid=$!; pids+=($server_pid); wait_port "$port"
  sed -e "s|listen 127.0.0.1:[0-9]*;|listen 127.0.0.1:$proxy;|" \
      -e "s|    root $root/server/content;|    location / { proxy_pass http://127.0.0.1:$port; proxy_set_header X-Forwarded-For \$proxy_add_x_forwarded_for; }|" \
      "$work/nginx/nginx.conf" > "$work/nginx/proxy.conf"
  "${on_server_cpus[@]}" "$nginx_bin" -p "$work/nginx" -c "$work/nginx/proxy.conf" -e stderr 2>"$work/nginx-proxy.log" &
  pid=$!; pids+=($pid); wait_port "$proxy"
  saved_connections=$connections; connections=512
  PLAYERS=10000 wrk_row "save.php behind nginx, 512 clients${trusted:+ (--trusted-proxy)}" "http://127.0.0.1:$proxy" "$here/save.lua"
  connections=$saved_connections
  kill $pid $server_pid; wait $pid $server_pid 2>/dev/null || true
fi

echo "== Slow readers"
port=$(free_port)
"${on_server_cpus[@]}" "$server_bin" --port "$port" --db "sqlite:$work/slow.db" --content "$root/server/content" \
  --rate-limit 0 --log-level warn --max-connections 20000 2>"$work/slow.log" &
pid=$!; pids+=($pid); wait_port "$port"
sleep 1
python3 "$here/slow_readers.py" "$port" "$pid" | tee -a "$results"
kill $pid; wait $pid 2>/dev/null || true


echo "== Redis"
redis_port=$(free_port)
"${on_server_cpus[@]}" redis-server --port "$redis_port" --bind 127.0.0.1 --save '' --appendonly no --dir "$work" --daemonize no \
  --loglevel warning >"$work/redis.log" 2>&1 &
redis_pid=$!; pids+=($redis_pid); wait_port "$redis_port"
rcli() { redis-cli -p "$redis_port" "$@"; }
usec_per_call() { rcli info commandstats | tr -d '\r' | awk -F'[=,]' -v c="cmdstat_$1:calls" '$1==c {for(i=1;i<=NF;i++) if($i=="usec_per_call") print $(i+1)}'; }
rcli eval "for i=0,999 do redis.call('ZADD', KEYS[1], i, string.format('m%012d', i)) end" 1 zs1k >/dev/null
rcli eval "for i=0,999999 do redis.call('ZADD', KEYS[1], i, string.format('m%012d', i)) end" 1 zs1m >/dev/null
for members in 1k 1m; do
  range=$([ $members = 1k ] && echo 1000 || echo 1000000)
  for cmd in ZRANK ZADD; do
    rcli config resetstat >/dev/null
    if [ $cmd = ZRANK ]; then args=(ZRANK "zs$members" "m__rand_int__"); else args=(ZADD "zs$members" __rand_int__ "m__rand_int__"); fi
    rps=$("${on_wrk_cpus[@]}" redis-benchmark -p "$redis_port" -c 50 -n 300000 -r "$range" -q "${args[@]}" | tr '\r' '\n' | sed -n 's/.*: \([0-9.]*\) requests per second.*/\1/p' | tail -1)
    printf '%-56s %12s %10s\n' "redis-benchmark $cmd at $members members (50 clients)" "$rps" "$(usec_per_call ${cmd,,})us/call" | tee -a "$results"
  done
done
rcli del zs1k zs1m >/dev/null

# Three more redis-servers behind nutcracker, sharding by the {board} hash tag.
if [[ " $backends " == *" redis-shards "* ]]; then
  shard_ports=()
  for i in 0 1 2; do
    p=$(free_port); shard_ports+=($p)
    "${on_server_cpus[@]}" redis-server --port "$p" --bind 127.0.0.1 --save '' --appendonly no --dir "$work" \
      --dbfilename "shard$i.rdb" --daemonize no --loglevel warning >"$work/shard$i.log" 2>&1 &
    pids+=($!); wait_port "$p"
  done
  proxy_port=$(free_port)
  {
    printf 'puzzles:\n  listen: 127.0.0.1:%s\n  hash: murmur\n  hash_tag: "{}"\n  distribution: ketama\n' "$proxy_port"
    printf '  redis: true\n  auto_eject_hosts: false\n  timeout: 2000\n  servers:\n'
    for i in 0 1 2; do printf '   - 127.0.0.1:%s:1 shard%s\n' "${shard_ports[$i]}" "$i"; done
  } > "$work/nutcracker.yml"
  "${on_server_cpus[@]}" "$nutcracker_bin" -c "$work/nutcracker.yml" -s "$(free_port)" -a 127.0.0.1 >"$work/nutcracker.log" 2>&1 &
  pids+=($!); wait_port "$proxy_port"
fi
flush_shards() { for p in "${shard_ports[@]}"; do redis-cli -p "$p" flushall >/dev/null; done; }

# One 4 KB write and fdatasync in the work directory: a durable save waits
# for one, and a group commit makes one serve every waiting save, so
# CONNECTIONS / this latency bounds save.php on SQLite.
fsync_row() {
  local fsync_ms
  fsync_ms=$(python3 - "$work" <<'EOF'
import os, sys, time
fd = os.open(os.path.join(sys.argv[1], "fsync-probe"), os.O_WRONLY | os.O_CREAT)
n = 300
start = time.perf_counter()
for i in range(n):
    os.pwrite(fd, b"x" * 4096, (i % 16) * 4096)
    os.fdatasync(fd)
print(f"{(time.perf_counter() - start) / n * 1000:.3f}")
EOF
)
  printf '%-56s %12s\n' "fsync latency ${fsync_ms} ms: 0.9 x $connections / it (saves/s)" \
      "$(python3 -c "print(round(0.9 * $connections / ($fsync_ms / 1000)))")" | tee -a "$results"
}

run_backend() {  # run_backend NAME DB PLAYERS
  local name=$1 db=$2 players=$3
  echo "== $name, $players players: seeding"
  local t0=$SECONDS
  "$server_bin" seed --players "$players" --db "$db" --log-level warn
  echo "   seeded in $((SECONDS - t0)) s"
  local port; port=$(free_port)
  "${on_server_cpus[@]}" "$server_bin" --port "$port" --db "$db" --content "$root/server/content" --rate-limit 0 --log-level warn \
    --threads 64 2>"$work/server-$name-$players.log" &
  local pid=$!; pids+=($pid); wait_port "$port"
  PLAYERS=$players wrk_row "$name $players: ranks.php" "http://127.0.0.1:$port" "$here/ranks.lua"
  PLAYERS=$players wrk_row "$name $players: save.php" "http://127.0.0.1:$port" "$here/save.lua"
  [ "$name" = sqlite ] && fsync_row
  local rss; rss=$(awk '/VmHWM/ {print $2, $3}' "/proc/$pid/status")
  printf '%-56s %12s\n' "$name $players: server peak memory (VmHWM)" "$rss" | tee -a "$results"
  kill $pid; wait $pid 2>/dev/null || true
}

for players in $populations; do
  if [[ " $backends " == *" sqlite "* ]]; then
    run_backend sqlite "sqlite:$work/lb-$players.db" "$players"
    rm -f "$work"/lb-"$players".db*
  fi
  if [[ " $backends " == *" redis "* ]]; then
    rcli flushall >/dev/null
    run_backend redis "redis://127.0.0.1:$redis_port/0" "$players"
    printf '%-56s %12s\n' "redis $players: redis-server used_memory" "$(rcli info memory | tr -d '\r' | awk -F: '/^used_memory_human/ {print $2}')" | tee -a "$results"
    rcli flushall >/dev/null
  fi
  if [[ " $backends " == *" redis-shards "* ]]; then
    flush_shards
    run_backend "redis via proxy, 3 shards" "redis://127.0.0.1:$proxy_port/0" "$players"
    flush_shards
  fi
done

echo
echo "== Figures (wrk -t$wrk_threads -c$connections -d$duration; requests/s, p50, p99)"
printf '%-56s %12s %10s %10s\n' "what" "req/s" "p50" "p99"
cat "$results"
