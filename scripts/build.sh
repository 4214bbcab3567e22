#!/usr/bin/env bash
# Configures once and builds in parallel into build/ (or $CQ_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${CQ_BUILD_DIR:-$root/build}
if [[ ! -f $build/build.ninja ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${CQ_CMAKE_ARGS:-} >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)"
