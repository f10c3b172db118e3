#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs all tests.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/setup.sh"
ZMT_CMAKE_OPTIONS="-DZMT_WARNINGS_AS_ERRORS=ON ${ZMT_CMAKE_OPTIONS:-}" "$ROOT/scripts/build.sh"
BUILD="${ZMT_BUILD_DIR:-$ROOT/build}"
status=0
# Every CMake package the build found must come from the set-up's packages.
"$ROOT/scripts/check-packages.sh" "$BUILD/CMakeCache.txt" || status=1
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" || status=1
exit "$status"
