#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
CQ_WITH_POSTGRES=1 bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
build=${CQ_BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=offscreen
# The score server's PostgreSQL cases need a local cluster; without one they skip.
CQ_TEST_POSTGRES_URL=$(bash "$root/scripts/test-postgres.sh" || true)
export CQ_TEST_POSTGRES_URL
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
