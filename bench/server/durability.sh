#!/usr/bin/env bash
# Durability of answered results: streams inserts at a server on loopback,
# kills it with SIGKILL in the middle, restarts it on the same database and
# checks that the database opens and that every insert that was answered as
# stored is there (each key's best is at least as good as the last answered).
# DATABASE picks the database: the default is a fresh SQLite file; for
# PostgreSQL the address of a database kept for this check: its tables are dropped first.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${CQ_BUILD_DIR:-$root/build}
port=${PORT:-18644}
seconds=${SECONDS_BEFORE_KILL:-3}
work=$(mktemp -d)
server=
cleanup() {
  [[ -n $server ]] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

database=${DATABASE:-sqlite:scores.db}
if [[ $database == postgres* ]]; then
  psql -q "$database" -c 'DROP TABLE IF EXISTS best_scores, schema_version' 2>/dev/null
fi
printf '[server]\naddress=127.0.0.1\nport=%s\naccess_log=\n[database]\nconnection=%s\n' "$port" "$database" \
  >"$work/server.ini"
start() {
  "$build/server/cqroyale-server" --config "$work/server.ini" 2>>"$work/server.err" &
  server=$!
  curl -s -o /dev/null --retry 30 --retry-connrefused --retry-delay 0 \
    "http://127.0.0.1:$port/cqroyale/cqroyale_sendversion.php"
}

record="1112131421212121$(printf '10%.0s' $(seq 72))xmbz"
keys=()
for colours in 6 8; do for doublons in 0 1; do for trous in 0 1; do
  keys+=("nbcouleurs=$colours&doublons=$doublons&trous=$trous")
done; done; done

# Four clients, each on two keys of its own, every insert better than its last.
stream() {
  local client=$1 i=0
  while :; do
    local k=$((client * 2 + i % 2)) temps=$((86000 - i / 2))
    local reply
    reply=$(curl -s -m 2 "http://127.0.0.1:$port/cqroyale/cqroyale_insert_score.php?pseudo=c$client&email=&temps=$temps&nbcoups=1&nbpions=4&${keys[$k]%%&trous=*}&temps_nbcoups=0&trous=${keys[$k]##*trous=}&partie=$record") || break
    [[ $reply == *enregistre* ]] && echo "$k $temps" >>"$work/answered.$client"
    i=$((i + 1))
  done
}

start
for c in 0 1 2 3; do stream "$c" & done
sleep "$seconds"
kill -KILL "$server"
wait "$server" 2>/dev/null || true
server=
wait
answered=$(cat "$work"/answered.* | wc -l)

start
missing=0
for k in "${!keys[@]}"; do
  last=$(cat "$work"/answered.* | awk -v k="$k" '$1 == k { t = $2 } END { print t }')
  [[ -n $last ]] || continue
  line=$(curl -s "http://127.0.0.1:$port/cqroyale/cqroyale_recupere_scores.php?nbpions=4&${keys[$k]%%&trous=*}&trous=${keys[$k]##*trous=}&temps_nbcoups=0" |
    grep meilleurscoretrouve || true)
  stored=$(sed -n 's/.*<br>temps=\([0-9]*\)<br>.*/\1/p' <<<"$line")
  if [[ -z $stored || $stored -gt $last ]]; then
    echo "key ${keys[$k]}: last answered $last, stored '${stored}'"
    missing=$((missing + 1))
  fi
done
echo "answered inserts before SIGKILL: $answered; keys whose answered best is missing after restart: $missing"
((missing == 0))
