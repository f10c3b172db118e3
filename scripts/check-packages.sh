#!/usr/bin/env bash
# Fails when the configured build uses a CMake package config that comes from
# a Debian package scripts/setup.sh neither installs nor pulls in through its
# dependencies: such a build works only where that package happens to be.
# Usage: check-packages.sh CMakeCache.txt [SETUP_SCRIPT]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
CACHE="${1:?usage: check-packages.sh CMakeCache.txt [SETUP_SCRIPT]}"
SETUP="${2:-$ROOT/scripts/setup.sh}"

for tool in apt-cache dpkg; do
  command -v "$tool" >/dev/null || { echo "check-packages: $tool is missing; the set-up needs Debian" >&2; exit 1; }
done

mapfile -t listed < <("$SETUP" --list)
# The listed packages and every installed package they depend on.
declare -A provided=()
while read -r name; do
  provided["${name%%:*}"]=1
done < <(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
           --no-breaks --no-replaces --no-enhances "${listed[@]}" | grep -v '^ ' | tr -d '<>')

# Every package config the build found, by the name CMake knows it under.
declare -A configName=()
while IFS='=' read -r var dir; do
  name="${var%%_DIR:*}"
  for candidate in "$dir/${name}Config.cmake" "$dir/${name,,}-config.cmake"; do
    if [ -f "$candidate" ]; then
      configName["$candidate"]="$name"
      break
    fi
  done                                  # no config there: an include folder, the build's own
done < <(grep -E '^[A-Za-z0-9_]+_DIR:[A-Z]+=/' "$CACHE" | grep -vF "=$(cd "$(dirname "$CACHE")" && pwd)")

# One dpkg -S for all of them: "pkg[:arch][, pkg...]: /path" a line.
declare -A owners=()
if [ ${#configName[@]} -gt 0 ]; then
  while IFS= read -r line; do
    owners["${line#*: }"]="${line%%: /*}"
  done < <(dpkg -S "${!configName[@]}" 2>/dev/null || true)
fi

failed=0
for config in "${!configName[@]}"; do
  name="${configName[$config]}"
  owner="${owners[$config]:-}"
  if [ -z "$owner" ]; then
    echo "check-packages: $name ($config) belongs to no Debian package; the set-up cannot install it" >&2
    failed=1
    continue
  fi
  ok=0
  for pkg in ${owner//,/ }; do
    [ -n "${provided[${pkg%%:*}]:-}" ] && ok=1
  done
  if [ "$ok" -eq 0 ]; then
    owner="$(sed -E 's/:[a-z0-9]+//g; s/, / or /g' <<<"$owner")"
    echo "check-packages: $name ($config) comes from the Debian package $owner, which scripts/setup.sh does not install; add it to PACKAGES there" >&2
    failed=1
  fi
done
exit "$failed"
