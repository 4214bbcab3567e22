#!/usr/bin/env bash
# Builds the Debian packages of the game and of the score server into
# build/package/ (or $CQ_PACKAGE_DIR): a build of its own, configured to be
# installed under /usr. The game's default server and contact address come
# from CQ_SERVER_URL and CQ_CONTACT_EMAIL when they are set, e.g.
#   CQ_SERVER_URL=https://scores.example.org bash scripts/package.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${CQ_PACKAGE_DIR:-${CQ_BUILD_DIR:-$root/build}/package}
args=(-DCQ_INSTALLED_BUILD=ON -DCQ_BUILD_TESTS=OFF -DCQ_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr -DCQ_GAME_BINDIR=games
  -DCMAKE_SKIP_INSTALL_RPATH=ON)
[[ -z ${CQ_SERVER_URL:-} ]] || args+=("-DCQ_SERVER_URL=$CQ_SERVER_URL")
[[ -z ${CQ_CONTACT_EMAIL:-} ]] || args+=("-DCQ_CONTACT_EMAIL=$CQ_CONTACT_EMAIL")
# Debian's own compiler and linker flags, with every hardening on.
if [[ ! -f $out/CMakeCache.txt ]] && command -v dpkg-buildflags >/dev/null; then
  export DEB_BUILD_MAINT_OPTIONS=hardening=+all
  CXXFLAGS="$(cd "$root" && dpkg-buildflags --get CPPFLAGS) $(cd "$root" && dpkg-buildflags --get CXXFLAGS)"
  LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
  export CXXFLAGS LDFLAGS
fi
cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${args[@]}" ${CQ_CMAKE_ARGS:-} >/dev/null
cmake --build "$out" --parallel "$(nproc)"
rm -f "$out"/*.deb
(cd "$out" && cpack -G DEB >/dev/null)
ls "$out"/*.deb
