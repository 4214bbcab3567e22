#!/usr/bin/env bash
# Start-up as a player sees it, on a real display: a private X server at
# 1280 x 1024 (xcb, no GL, no settings file), at least 21 interleaved rounds
# of the empty window, the game on its home page and the game resuming a game
# in progress, each watched from outside until its pixels on the screen are
# whole. Prints medians with quartiles, the ratios to the empty window and the
# peak memory, and checks in every round that the game's first frame already
# shows the whole home page.
#   bash bench/startup_x.sh [ROUNDS]     (at least 21)
# The harness keeps its own connection to the X server from the first launch
# to the last, as a desktop's other clients do: a server whose last client
# leaves resets itself, and the next program to start then waits on the fresh
# server (here about 15 ms more to its map and 35 ms more to its first frame).
# A probe run alone, one launch after another, measures those resets too.
# Run it on a quiet machine: the load average is printed before and after.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CQ_BUILD_DIR:-$root/build}
rounds=$((${1:-21} < 21 ? 21 : ${1:-21}))
for tool in Xvfb; do
  if ! command -v $tool >/dev/null; then
    SUDO=; [[ $(id -u) -eq 0 ]] || SUDO=sudo
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q xvfb >/dev/null
    break
  fi
done
for program in app/CQRoyale bench/startup_x bench/startup_x_window; do
  [[ -x $build/$program ]] || { echo "startup_x: build first (bash scripts/build.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
# The server picks a free display and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill ${game:-} $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "startup_x: the X server did not start" >&2; exit 1; }

# The game keeps its settings beside itself: one copy with none, one resuming
# row 2 of a 4-peg game.
mkdir -p "$work/home" "$work/board" "$work/runtime"
chmod 700 "$work/runtime"
cp "$build/app/CQRoyale" "$work/home/"
cp "$build/app/CQRoyale" "$work/board/"
cat >"$work/board/Colorquest.ini" <<'INI'
[Parametres Jeu]
IndexLangue=2
IndexJeu=1
NbPions=4
NbCouleurs=6
[Options Jeu]
SansSon=1
[Partie en cours]
Partie en cours=1
Tour=2
Temps=00:01:05
Tour00=1112131421221010
Tour01=1516101010101010
Combinaison=mbzk
INI

export DISPLAY=:$(<"$work/display") QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none
export XDG_RUNTIME_DIR=$work/runtime LANG=en_GB.UTF-8 LC_ALL=

echo "load before: $(uptime)"
status=0
"$build/bench/startup_x" "$rounds" "$build/bench/startup_x_window" "$work/home/CQRoyale" \
  "$work/board/CQRoyale" || status=$?
echo "load after: $(uptime)"
exit $status
