#!/usr/bin/env bash
# Configures and builds into build/ (or $ZMT_BUILD_DIR). Extra CMake options
# come from $ZMT_CMAKE_OPTIONS (the test command turns warnings into errors).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZMT_BUILD_DIR:-$ROOT/build}"
# shellcheck disable=SC2086
cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ZMT_CMAKE_OPTIONS:-} >/dev/null
cmake --build "$BUILD" -j"$(nproc)" "$@"
