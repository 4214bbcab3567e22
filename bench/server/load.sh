#!/usr/bin/env bash
# Load figures of the score server over loopback, beside nginx serving a static
# page in the same run: requests per second and p99 latency for the version
# page, the score check and the insert, then the version page while 10 clients
# insert. The three read rows come in ROUNDS interleaved rounds (default 3), so
# a busy machine weighs on nginx and on the server alike. Every run is bounded
# (DURATION, default 10s); nothing leaves 127.0.0.1.
# Needs a built tree (CQ_BUILD_DIR or build/); installs wrk and nginx if missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${CQ_BUILD_DIR:-$root/build}
duration=${DURATION:-10s}
connections=${CONNECTIONS:-50}
port=${PORT:-18642}
nginx_port=${NGINX_PORT:-18643}

missing=()
command -v wrk >/dev/null || missing+=(wrk)
command -v nginx >/dev/null || [[ -x /usr/sbin/nginx ]] || missing+=(nginx)
if ((${#missing[@]})); then
  SUDO=; [[ $(id -u) -eq 0 ]] || SUDO=sudo
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
nginx_bin=$(command -v nginx || echo /usr/sbin/nginx)

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/server.ini" <<INI
[server]
address=127.0.0.1
port=$port
workers=${WORKERS:-2}
access_log=
[database]
connection=sqlite:scores.db
[limits]
max_connections=2000
; every wrk connection comes from 127.0.0.1
max_connections_per_client=0
INI
"$build/server/cqroyale-server" --config "$work/server.ini" 2>"$work/server.err" &
pids+=($!)

mkdir -p "$work/www/cqroyale"
curl -s --retry 20 --retry-connrefused --retry-delay 0 "http://127.0.0.1:$port/cqroyale/cqroyale_sendversion.php" \
  >"$work/www/cqroyale/static.html"
cat >"$work/nginx.conf" <<NGINX
worker_processes auto;
pid $work/nginx.pid;
error_log $work/nginx.err;
daemon off;
events { worker_connections 4096; }
http {
  access_log off;
  client_body_temp_path $work/tmp; proxy_temp_path $work/tmp; fastcgi_temp_path $work/tmp;
  uwsgi_temp_path $work/tmp; scgi_temp_path $work/tmp;
  server { listen 127.0.0.1:$nginx_port; root $work/www; }
}
NGINX
mkdir -p "$work/tmp"
"$nginx_bin" -c "$work/nginx.conf" &
pids+=($!)
sleep 0.5

base="http://127.0.0.1:$port/cqroyale"
check="$base/cqroyale_meilleur_temps.php?nbpions=4&nbcouleurs=6&doublons=0&trous=0&nbcoups=3&temps=95"

# One wrk run: prints "requests/s p99".
measure() {
  local out
  out=$(timeout 120 wrk -t2 -c"$1" -d"$duration" --latency "${@:2}")
  local rps p99
  rps=$(awk '/^Requests\/sec/ { print $2 }' <<<"$out")
  p99=$(awk '$1 == "99%" { print $2 }' <<<"$out")
  echo "$rps $p99"
}

printf '%-40s %12s %10s\n' "what (${connections} connections, $duration)" "requests/s" "p99"
row() { printf '%-40s %12s %10s\n' "$1" $2; }
for ((round = 1; round <= ${ROUNDS:-3}; round++)); do
  row "nginx static page (round $round)" "$(measure "$connections" "http://127.0.0.1:$nginx_port/cqroyale/static.html")"
  row "version page (round $round)" "$(measure "$connections" "$base/cqroyale_sendversion.php")"
  row "score check (round $round)" "$(measure "$connections" "$check")"
done
row "insert (10 connections)" "$(measure 10 -s "$root/bench/server/insert.lua" "$base/")"

# Below every time the first insert run reached, so these are real writes too.
timeout 120 wrk -t1 -c10 -d"$duration" -s "$root/bench/server/insert.lua" "$base/" -- 60000 >"$work/inserting.txt" &
inserting=$!
row "version page while 10 clients insert" "$(measure "$connections" "$base/cqroyale_sendversion.php")"
wait "$inserting"
row "  (the inserts meanwhile)" "$(awk '/^Requests\/sec/ { print $2 }' "$work/inserting.txt") -"
