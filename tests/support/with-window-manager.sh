#!/usr/bin/env bash
# Runs a test program ("$@") on an X server of its own (Xvfb) under a real
# window manager, so that stacking, focus and frames are those a user gets:
# $ZMT_TEST_WM, openbox (the default) or icewm, whose taskbar reserves the
# bottom of the screen.
# Exits 77, which CTest reports as skipped, only when no X server can be
# started; a window manager that does not come up is a failure.
set -uo pipefail

SCREEN="${ZMT_TEST_SCREEN:-1366x768x24}"
DEADLINE_S=20

skip() {
  echo "SKIPPED: no X server can be started: $*"
  exit 77
}

command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/setup.sh installs it)"

tmp="$(mktemp -d "${TMPDIR:-/tmp}/zmt-wm.XXXXXX")" || exit 1
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
# A timeout's signal ends everything started here, the temporary folder too.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb takes the first free display and writes its number once it accepts
# clients. It counts as started once a client's request is answered; one that
# ends before that is tried again on a display of its own.
end=$((SECONDS + DEADLINE_S))
started=""
for attempt in 1 2 3; do
  : >"$tmp/display"
  Xvfb -displayfd 3 -screen 0 "$SCREEN" -nolisten tcp 3>"$tmp/display" >"$tmp/xvfb.log" 2>&1 &
  xvfb=$!
  pids+=("$xvfb")
  until grep -q '^[0-9][0-9]*$' "$tmp/display" 2>/dev/null || ! kill -0 "$xvfb" 2>/dev/null \
        || [ "$SECONDS" -ge "$end" ]; do
    sleep 0.05
  done
  if grep -q '^[0-9][0-9]*$' "$tmp/display" 2>/dev/null; then
    export DISPLAY=":$(head -n1 "$tmp/display")"
    until xprop -root -notype _NET_WORKAREA >/dev/null 2>&1 || ! kill -0 "$xvfb" 2>/dev/null \
          || [ "$SECONDS" -ge "$end" ]; do
      sleep 0.05
    done
    if xprop -root -notype _NET_WORKAREA >/dev/null 2>&1; then
      started=yes
      break
    fi
  fi
  [ "$SECONDS" -lt "$end" ] || break
  echo "Xvfb (attempt $attempt) ended or did not answer: $(tr '\n' ' ' <"$tmp/xvfb.log")"
  kill "$xvfb" 2>/dev/null
done
[ -n "$started" ] || skip "Xvfb answered no client within ${DEADLINE_S} s: $(tr '\n' ' ' <"$tmp/xvfb.log")"

# The window manager with its default configuration, and the test, write
# nothing outside the temporary folder (a file dialog keeps its history in the
# user's settings).
mkdir -p "$tmp/home" "$tmp/runtime"
chmod 700 "$tmp/runtime"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/config" XDG_CACHE_HOME="$tmp/home/cache" \
  XDG_DATA_HOME="$tmp/home/data" XDG_RUNTIME_DIR="$tmp/runtime"
WM="${ZMT_TEST_WM:-openbox}"
case "$WM" in
  openbox) openbox --sm-disable >"$tmp/wm.log" 2>&1 & ;;
  icewm) icewm >"$tmp/wm.log" 2>&1 & ;;
  *) echo "FAIL: unknown window manager $WM (openbox or icewm)"; exit 1 ;;
esac
wmpid=$!
pids+=("$wmpid")
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  if ! kill -0 "$wmpid" 2>/dev/null || [ "$SECONDS" -ge "$end" ]; then
    echo "FAIL: $WM did not start on $DISPLAY:"
    cat "$tmp/wm.log"
    echo "Xvfb said:"
    cat "$tmp/xvfb.log"
    exit 1
  fi
  sleep 0.05
done
# icewm's taskbar comes a moment after the window manager: the work area
# leaves it out once it is there.
if [ "$WM" = icewm ]; then
  screen_height="${SCREEN#*x}"
  screen_height="${screen_height%%x*}"
  until [ "$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= [0-9]*, [0-9]*, [0-9]*, \([0-9]*\).*/\1/p')" \
          -lt "$screen_height" ] 2>/dev/null; do
    if [ "$SECONDS" -ge "$end" ]; then
      echo "FAIL: icewm's taskbar reserved no room on $DISPLAY:"
      cat "$tmp/wm.log"
      exit 1
    fi
    sleep 0.05
  done
fi

# In the background, so that a signal is taken at once rather than after the test.
QT_QPA_PLATFORM=xcb "$@" &
pids+=($!)
wait $!
