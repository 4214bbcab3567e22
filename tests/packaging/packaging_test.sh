#!/usr/bin/env bash
# The packages and the installed programs, as a player and an operator get them.
#   packaging_test.sh CASE SOURCE_DIR BUILD_DIR
# The package build lives in BUILD_DIR/package, made by the case "build".
set -euo pipefail
case=$1 src=$2 build=$3
pkg=$build/package
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
# ctest reads exit code 77 as a skipped test.
need() {
  command -v "$1" >/dev/null || {
    echo "SKIPPED: $1 is missing (scripts/setup.sh installs the package $2)"
    exit 77
  }
}
debs() { ls "$pkg"/cqroyale_*.deb "$pkg"/cqroyale-server_*.deb; }
unpack() {
  mkdir -p "$scratch/root"
  for deb in $(debs); do dpkg -x "$deb" "$scratch/root"; done
}

# Whether process $1 has its own handler for signal $2 yet.
watches_signal() {
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [[ -n $mask ]] && (((16#$mask >> ($2 - 1)) & 1))
}

# Starts the game, waits until it watches SIGTERM, stops it by that signal:
# the window closes as the player would close it.
run_and_stop_game() {
  local game=$1 pid status=0
  "$game" &
  pid=$!
  for _ in $(seq 300); do
    watches_signal "$pid" 15 && break
    sleep 0.05
  done
  watches_signal "$pid" 15 || fail "the game never watched SIGTERM"
  kill -TERM "$pid"
  wait "$pid" || status=$?
  ((status == 0)) || fail "the game ended with $status"
}

case_build() {
  CQ_PACKAGE_DIR=$pkg bash "$src/scripts/package.sh"
  [[ $(debs | wc -l) == 2 ]] || fail "expected the game's and the server's package"
}

# An installed game finds its folder writable when run by the super-user, as
# the tests are: only the build's choice keeps its settings out of there.
case_prefix() {
  local prefix=$scratch/prefix game
  cmake --install "$pkg" --prefix "$prefix" --component game
  game=$(find "$prefix" -name CQRoyale -type f)
  [[ -x $game ]] || fail "no game under the prefix"
  HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config run_and_stop_game "$game"
  grep -q '^\[Parametres Jeu\]' "$scratch/config/Colorquest Royale/Colorquest.ini" ||
    fail "no settings in the user's configuration folder"
  [[ $(ls "$(dirname "$game")") == CQRoyale ]] || fail "the game wrote beside itself: $(ls "$(dirname "$game")")"
}

case_lintian() {
  need lintian lintian
  local report
  # Information tags too, so that the log lists everything lintian said.
  report=$(lintian --info --display-info $(debs) 2>&1 | grep -v '^N:' || true)
  echo "$report"
  ! grep -q '^E:' <<<"$report" || fail "lintian found errors"
}

case_deb() {
  unpack
  local root=$scratch/root deb
  for deb in $(debs); do
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6core6 (>=' || fail "$deb: no dependencies from the shared libraries"
  done
  # The libraries the game carries as bytes are opened with the first sound
  # and the first load: the package brings every library they need, and the
  # records' database driver.
  local depends module lib owner
  depends=$(dpkg-deb -f "$pkg"/cqroyale_*.deb Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
  grep -qx libqt6sql6-sqlite <<<"$depends" || fail "the game's package does not bring the records' driver"
  ls "$pkg"/modules/*.so >/dev/null || fail "no carried library in the package's build"
  for module in "$pkg"/modules/*.so; do
    for lib in $(readelf -d "$module" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
      owner=$(dpkg -S "$lib" 2>/dev/null | awk -F': ' -v lib="$lib" \
        '{ n = split($2, part, "/"); if (part[n] == lib) { sub(/:.*/, "", $1); print $1; exit } }')
      [[ -n $owner ]] || fail "no installed package has $lib, which $(basename "$module") needs"
      grep -qx "$owner" <<<"$depends" || fail "the game's package does not bring $owner ($lib, for $(basename "$module"))"
    done
  done
  [[ $("$root/usr/games/CQRoyale" --version) == "Colorquest Royale 1.1" ]] || fail "the installed game's version"

  # The packaged configuration, with the service's folder moved into the scratch folder.
  mkdir -p "$scratch/var/telechargement"
  sed -e "s|/var/lib/cqroyale|$scratch/var|g" -e 's|^port=.*|port=0|' "$root/etc/cqroyale/server.ini" >"$scratch/server.ini"
  : >"$scratch/server.log"
  "$root/usr/bin/cqroyale-server" --config "$scratch/server.ini" >>"$scratch/server.log" 2>&1 &
  local server=$! port=
  for _ in $(seq 200); do
    port=$(sed -n 's/.*listening on 127\.0\.0\.1 port \([0-9]*\).*/\1/p' "$scratch/server.log")
    [[ -n $port ]] && break
    sleep 0.05
  done
  [[ -n $port ]] || fail "the installed server did not start: $(cat "$scratch/server.log")"
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf 'GET /cqroyale/cqroyale_sendversion.php HTTP/1.0\r\n\r\n' >&3
  grep -q 'version:1.1' <&3 || fail "the installed server did not tell its version"
  exec 3<&-
  kill -TERM "$server"
  wait "$server" || fail "the installed server did not stop cleanly: $(cat "$scratch/server.log")"
  [[ -s $scratch/var/cqroyale.db ]] || fail "no database where the configuration puts it"
}

# The unit as packaged, but for its program, taken from the unpacked package.
case_unit() {
  need systemd-analyze systemd
  unpack
  local root=$scratch/root unit out
  unit=$(find "$root" -name cqroyale-server.service)
  mkdir -p "$scratch/units"
  sed "s|=/usr/bin/cqroyale-server|=$root/usr/bin/cqroyale-server|" "$unit" >"$scratch/units/cqroyale-server.service"
  # Unknown keys and bad values only warn: any word from it is a failure.
  out=$(MANPATH=$root/usr/share/man systemd-analyze verify "$scratch/units/cqroyale-server.service" 2>&1) ||
    fail "systemd-analyze verify: $out"
  [[ -z $out ]] || fail "systemd-analyze verify: $out"
  systemd-analyze security --offline=true "$scratch/units/cqroyale-server.service" | tail -1
}

# What the install rules put on a desktop: the entry, the metadata, the icons.
case_desktop() {
  need desktop-file-validate desktop-file-utils
  need appstreamcli appstream
  cmake --install "$build" --prefix "$scratch/prefix" --component game >/dev/null 2>&1
  local share=$scratch/prefix/share id=org.colorquest.CQRoyale size
  desktop-file-validate "$share/applications/$id.desktop" || fail "desktop-file-validate"
  appstreamcli validate-tree --no-net "$scratch/prefix" || fail "appstreamcli validate-tree"
  for size in 16 22 24 32 48 64 128 256; do
    [[ -s $share/icons/hicolor/${size}x$size/apps/$id.png ]] || fail "no $size pixel icon"
  done
  [[ -s $share/icons/hicolor/scalable/apps/$id.svg ]] || fail "no scalable icon"
}

"case_$case"
