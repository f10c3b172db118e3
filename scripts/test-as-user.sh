#!/usr/bin/env bash
# Runs the test command as a user who is not root, on a copy of the tree that
# the user owns, so that what passes for root passes for a contributor too.
# Run as root, after the set-up has installed the packages (the user cannot).
# Usage: test-as-user.sh [USER]   (nobody unless told)
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
RUN_AS="${1:-nobody}"
if [ "$(id -u)" -ne 0 ]; then
  echo "test-as-user: only root can run the tests as $RUN_AS" >&2
  exit 1
fi
id "$RUN_AS" >/dev/null

WORK="$(mktemp -d "${TMPDIR:-/tmp}/zmt-as-$RUN_AS.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
mkdir "$WORK/tree" "$WORK/home" "$WORK/runtime" "$WORK/tmp"
# The tracked files and the new ones, without the build folders.
if git -C "$ROOT" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$ROOT" && git ls-files -z --cached --others --exclude-standard \
     | tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$WORK/tree"
else
  tar -C "$ROOT" --exclude=./build --exclude='./build-*' -cf - . | tar -xf - -C "$WORK/tree"
fi
chown -R "$RUN_AS": "$WORK"
chmod 700 "$WORK/runtime"

# A home, a runtime folder and a temporary folder of the user's own; no cache
# of root's (a compiler cache root owns would refuse the user).
status=0
runuser -u "$RUN_AS" -- env -u CCACHE_DIR -u ZMT_BUILD_DIR HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" TMPDIR="$WORK/tmp" \
  USER="$RUN_AS" LOGNAME="$RUN_AS" "$WORK/tree/scripts/test.sh" || status=$?
if [ "$status" -ne 0 ]; then
  echo "test-as-user: the tests failed for $RUN_AS" >&2
fi
exit "$status"
