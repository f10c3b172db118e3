#!/usr/bin/env bash
# Runs the set-up among stand-ins for id, dpkg-query, apt-get and sudo, so
# that no package is looked up or installed: what it says and runs for a user
# with and without sudo, and for root.
# Usage: test_setup.sh SETUP_SCRIPT
set -uo pipefail
SETUP="${1:?usage: test_setup.sh SETUP_SCRIPT}"
tmp="$(mktemp -d "${TMPDIR:-/tmp}/zmt-setup-test.XXXXXX")" || exit 1
trap 'rm -rf "$tmp"' EXIT
failures=0

# A folder of stand-ins that is all of PATH: bash is the real one.
make_bin() {  # folder, with_sudo
  local bin="$1"
  mkdir -p "$bin"
  cat >"$bin/id" <<'STUB'
#!/bin/bash
echo "$FAKE_UID"
STUB
  # Every package asked for (the arguments after -W -f=FORMAT) is installed
  # unless named in FAKE_MISSING; a missing one is not listed, as dpkg-query
  # leaves out a package it does not know.
  cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
shift 2
for p in "$@"; do
  case " $FAKE_MISSING " in *" $p "*) ;; *) echo "$p install ok installed" ;; esac
done
STUB
  cat >"$bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $*" >>"$FAKE_LOG"
STUB
  if [ "$2" = yes ]; then
    cat >"$bin/sudo" <<'STUB'
#!/bin/bash
echo "sudo $1" >>"$FAKE_LOG"
exec "$@"
STUB
  fi
  chmod +x "$bin"/*
  ln -s "$(command -v bash)" "$bin/bash"
}

# name, uid, with_sudo, missing packages, expected status, expected log, expected output
check() {
  local name="$1" uid="$2" sudo="$3" missing="$4" status="$5" log="$6" output="$7"
  local dir="$tmp/$name"
  make_bin "$dir/bin" "$sudo"
  : >"$dir/log"
  local got_output got_status got_log
  got_output="$(PATH="$dir/bin" FAKE_UID="$uid" FAKE_MISSING="$missing" FAKE_LOG="$dir/log" "$SETUP" 2>&1)"
  got_status=$?
  got_log="$(cat "$dir/log")"
  local ok=1
  [ "$got_status" = "$status" ] || ok=0
  [ "$got_log" = "$log" ] || ok=0
  [ "$got_output" = "$output" ] || ok=0
  if [ "$ok" = 1 ]; then
    echo "PASS: $name"
  else
    failures=$((failures + 1))
    printf 'FAIL: %s\n  status %s, expected %s\n  ran:\n%s\n  expected to run:\n%s\n  said:\n%s\n  expected to say:\n%s\n' \
      "$name" "$got_status" "$status" "$got_log" "$log" "$got_output" "$output"
  fi
}

check "user without sudo" 1000 no "xvfb openbox" 1 "" \
"These Debian packages are missing: xvfb openbox
sudo is not installed. Root installs them with this one command:
  su -c 'apt-get update && apt-get install -y --no-install-recommends xvfb openbox'"

check "user with sudo" 1000 yes "xvfb openbox" 0 \
"sudo apt-get
apt-get update -qq
sudo apt-get
apt-get install -y -qq --no-install-recommends xvfb openbox" \
"Installing: xvfb openbox"

check "root" 0 no "xvfb" 0 \
"apt-get update -qq
apt-get install -y -qq --no-install-recommends xvfb" \
"Installing: xvfb"

check "nothing missing, no sudo" 1000 no "" 0 "" ""

exit $((failures > 0))
