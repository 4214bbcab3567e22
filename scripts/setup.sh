#!/usr/bin/env bash
# Installs what building, running and testing need, only when something is missing.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libmicrohttpd-dev libsqlite3-dev
  libqt6sql6-sqlite libqt6sql6-psql libgl-dev libx11-dev
  libsndfile1-dev libpng-dev libsodium-dev googletest libgtest-dev libbenchmark-dev
  fonts-urw-base35 fontconfig libfontconfig-dev clang-format qt6-svg-dev
  # packages and their checks
  file dpkg-dev lintian desktop-file-utils appstream systemd man-db procps
  # the score site's browser test (tests/web): headless Chromium and its fonts
  chromium fonts-dejavu-core
)
# Node and npm from Debian, unless a Node is already there (its own npm with it).
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then pkgs+=(nodejs npm); fi
if [[ ${CQ_WITH_POSTGRES:-0} == 1 ]]; then pkgs+=(postgresql); fi
# Fuzzing only (scripts/fuzz.sh): clang with libFuzzer and the sanitizers' runtimes,
# and the symbolizer that names the lines of a finding's stack.
if [[ ${CQ_WITH_FUZZ:-0} == 1 ]]; then pkgs+=(clang-14 libclang-rt-14-dev llvm-14); fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  SUDO=; [[ $(id -u) -eq 0 ]] || SUDO=sudo
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# The browser test's npm packages, at the versions of its package-lock.json;
# installed again only when the lock file changes.
web="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
if ! cmp -s "$web/package-lock.json" "$web/node_modules/.cq-installed-lock"; then
  echo "setup: npm ci in tests/web"
  (cd "$web" && npm ci --no-audit --no-fund --loglevel=error)
  cp "$web/package-lock.json" "$web/node_modules/.cq-installed-lock"
fi
