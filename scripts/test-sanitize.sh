#!/usr/bin/env bash
# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize/ (or $CQ_BUILD_DIR), beside the ordinary build. Any report
# (a bad access, a leak, undefined behaviour) fails the test it comes from.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
export CQ_BUILD_DIR=${CQ_BUILD_DIR:-$root/build-sanitize}
export CQ_CMAKE_ARGS="-DCQ_SANITIZE=ON -DCQ_BUILD_BENCH=OFF ${CQ_CMAKE_ARGS:-}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
exec bash "$root/scripts/test.sh"
