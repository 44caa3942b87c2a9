#!/usr/bin/env bash
# screenshot.sh SHELL_SCREENS WHAT OUT.png: shows one dialog under Xvfb and saves the screen.
set -euo pipefail
tool=$1 what=$2 out=$3
rm -f "$out"
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$1" "$2" & pid=$!
  sleep 1
  import -window root "$3"
  wait $pid' _ "$tool" "$what" "$out"
test -s "$out"
