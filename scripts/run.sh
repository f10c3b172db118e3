#!/usr/bin/env bash
# Sets up, builds and starts Matrix Planner.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
"$ROOT/scripts/setup.sh"
"$ROOT/scripts/build.sh" --target zmt
exec "${ZMT_BUILD_DIR:-$ROOT/build}/zmt"
