#!/usr/bin/env bash
# A hung Redis shard: rank.php on a board of a healthy shard (requests/s and
# p50), first as usual and then while another shard is SIGSTOPped (its
# connections stay open) and 64 clients keep asking for a board on it; and
# /healthz meanwhile. Three redis-servers behind nutcracker, all on free
# loopback ports, stopped by pid at the end.
# Usage: bench/server/hung_shard.sh [BUILD_DIR]
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:-$root/build}/server/puzzle-server
w=$(mktemp -d "${BENCH_DIR:-/var/tmp}/puzzle-hung.XXXXXX")
fp() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
wp() { for _ in $(seq 1 100); do (exec 3<>/dev/tcp/127.0.0.1/$1) 2>/dev/null && return 0; sleep 0.1; done; }
pids=(); ports=()
for i in 0 1 2; do p=$(fp); ports+=($p); redis-server --port $p --bind 127.0.0.1 --save '' --appendonly no --dir $w --dbfilename s$i.rdb --daemonize no --loglevel warning >/dev/null 2>&1 & pids+=($!); wp $p; done
pp=$(fp)
printf 'puzzles:\n  listen: 127.0.0.1:%s\n  hash: murmur\n  hash_tag: "{}"\n  distribution: ketama\n  redis: true\n  auto_eject_hosts: false\n  timeout: 2000\n  servers:\n' $pp > $w/n.yml
for i in 0 1 2; do printf '   - 127.0.0.1:%s:1 shard%s\n' ${ports[$i]} $i >> $w/n.yml; done
/usr/sbin/nutcracker -c $w/n.yml -s $(fp) -a 127.0.0.1 > $w/n.log 2>&1 & pids+=($!); wp $pp
sp=$(fp); $bin --port $sp --db redis://127.0.0.1:$pp/0 --content $root/server/content --rate-limit 0 --log-level warn --threads 64 2>$w/s.log & spid=$!; wp $sp
declare -A home
for g in 1 2 3 4 5 6 7 8 9; do curl -s -o /dev/null "http://127.0.0.1:$sp/kvrt/save.php?plat_id=1&chnl_id=10002&game_id=$g&city=c&province=p&key=probe&value1=1&value2=1"; for i in 0 1 2; do [ "$(redis-cli -p ${ports[$i]} exists "pz:{1:10002:$g}:r:probe")" = 1 ] && home[$g]=$i; done; done
hung=${home[1]}; good=""; for g in 2 3 4 5 6 7 8 9; do [ ${home[$g]} != $hung ] && { good=$g; break; }; done
cat > $w/r.lua <<LUA
request = function() return wrk.format("GET", "/kvrt/rank.php?plat_id=1&chnl_id=10002&game_id=" .. os.getenv("GAME") .. "&city=c&province=p&key=probe") end
LUA
row() { GAME=$1 wrk -t2 -c16 -d5s --latency --timeout 5s -s $w/r.lua http://127.0.0.1:$sp | awk -v l="$2" '/Requests\/sec/ {r=$2} $1=="50%" {p=$2} END {print l": "r" req/s, p50 "p}'; }
row $good "normal, healthy board"
kill -STOP ${pids[$hung]}
(GAME=1 wrk -t2 -c64 -d8s --timeout 5s -s $w/r.lua http://127.0.0.1:$sp >/dev/null 2>&1) & load=$!
sleep 1
row $good "hung shard, healthy board"
hz=$(wrk -t1 -c4 -d3s --latency --timeout 3s http://127.0.0.1:$sp/healthz | awk '/Requests\/sec/ {r=$2} $1=="50%" {p=$2} END {print r" req/s, p50 "p}')
echo "hung shard, /healthz: $hz, status $(curl -s -m 2 -o /dev/null -w '%{http_code}' http://127.0.0.1:$sp/healthz)"
wait $load
kill -CONT ${pids[$hung]}
kill $spid; wait $spid 2>/dev/null
for p in "${pids[@]}"; do kill $p; done; wait 2>/dev/null; rm -rf $w
