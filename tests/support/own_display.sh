#!/usr/bin/env bash
# own_display.sh COMMAND [ARGS...]
#
# Runs COMMAND on an X server of its own (Xvfb, 1280x800x24) with a private XDG_RUNTIME_DIR,
# XDG_CONFIG_HOME and TMPDIR, and ends the server after it; exits with COMMAND's status.
# The server's display number is claimed machine-wide and it never resets (see xvfb_claim.sh),
# so any number of these run side by side, in and out of network namespaces, without a lock of
# the test runner.
set -u
. "$(dirname "$0")/xvfb_claim.sh"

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

xvfb_start 1280x800x24 "$work/xvfb.log" || exit 1
display=$xvfb_display server=$xvfb_pid
# A test that runs into its time-out shows no more than this: whether it came this far.
echo "own_display: display :$display up at $(date +%T.%3N)" >&2

mkdir -m 700 "$work/runtime" "$work/config" "$work/tmp"
export DISPLAY=":$display" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
  TMPDIR="$work/tmp"
"$@"
