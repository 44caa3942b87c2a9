#!/usr/bin/env bash
# own_display.sh COMMAND [ARGS...]
#
# Runs COMMAND on an X server of its own (Xvfb, 1280x800x24) with a private XDG_RUNTIME_DIR,
# XDG_CONFIG_HOME and TMPDIR, and ends the server after it; exits with COMMAND's status.
# The server picks a free display itself and reports it (-displayfd): it takes the first number
# whose socket it can bind, so any number of these run side by side without a lock of the test
# runner. (xvfb-run -a only guesses a free number from the lock files it sees, and two started
# at once guess the same one.)
set -u

work=$(mktemp -d)
server=
cleanup() {
  # Only while it runs: the number of a server that ended may belong to another process now.
  if [ -n "$server" ] && jobs -pr | grep -qx "$server"; then
    kill -TERM "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

mkfifo "$work/display"
# On a busy machine a server now and then fails to compile its keyboard map and ends at once
# ("Failed to activate virtual core keyboard"); a new server is started then, up to three.
# It listens on its abstract socket only: the file sockets under /tmp/.X11-unix are shared by
# every network namespace, where each test namespace's server takes display 0 again and would
# replace another's socket (a client then reached the wrong server, or none).
display=
for attempt in 1 2 3; do
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -nolisten unix 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  server=$!
  # The open of the fifo waits for the server to open it; a server that fails closes it unread.
  read -r display <"$work/display" || true
  [ -n "$display" ] && break
  wait "$server" 2>/dev/null
  server=
  echo "own_display: Xvfb did not start (attempt $attempt)" >&2
  cat "$work/xvfb.log" >&2
done
if [ -z "$display" ]; then
  exit 1
fi
# A test that runs into its time-out shows no more than this: whether it came this far.
echo "own_display: display :$display up at $(date +%T.%3N)" >&2

mkdir -m 700 "$work/runtime" "$work/config" "$work/tmp"
export DISPLAY=":$display" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
  TMPDIR="$work/tmp"
"$@"
