#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game beside its local score server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
build=${CQ_BUILD_DIR:-$root/build}
# The local score server on its embedded database, at the game's default
# address (127.0.0.1:8642); it stops with the game. If one already runs there,
# this one exits at once and the game uses the running one.
data="$build/server-data"
mkdir -p "$data"
(cd "$data" && exec "$build/server/cqroyale-server") >>"$data/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
"$build/app/CQRoyale"
