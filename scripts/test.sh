#!/usr/bin/env bash
# Sets up, builds with warnings as errors and runs all tests.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/setup.sh"
ZMT_CMAKE_OPTIONS="-DZMT_WARNINGS_AS_ERRORS=ON ${ZMT_CMAKE_OPTIONS:-}" "$ROOT/scripts/build.sh"
cd "${ZMT_BUILD_DIR:-$ROOT/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
