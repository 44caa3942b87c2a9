#!/usr/bin/env bash
# graphics_fallback.sh KARVOTETHER OUT.png [ARGS...]: starts the program on the display (an X
# server of the test's own, see own_display.sh) with ARGS (a scene-graph API that may not exist
# there), waits until it runs its event loop, captures its root window "KARVO Zareru", ends it with SIGTERM and checks that it drew something and
# ended with exit code 0. Extra environment (QT_XCB_GL_INTEGRATION=none) passes through; with
# EXPECT_LOG set, its text must stand in the program's output.
set -euo pipefail
bin=$1 out=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -f "$out"
set +e
bash -c '
  out=$1 log=$2; shift 2
  "$@" >"$log" 2>&1 & pid=$!
  # Bounded by time, not by tries: a loaded machine may take long to start and draw.
  deadline=$((SECONDS + 150))
  while [ $SECONDS -lt $deadline ]; do
    grep -q "karvotether.shell: running" "$log" && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  # The root window once it is on screen and drawn.
  while [ $SECONDS -lt $deadline ]; do
    sleep 0.2
    kill -0 $pid 2>/dev/null || break
    xwd -name "KARVO Zareru" -silent -out "$out.xwd" 2>/dev/null || continue
    convert "xwd:$out.xwd" "$out"
    [ "$(convert "$out" -format "%k" info:)" -gt 1 ] && break
  done
  rm -f "$out.xwd"
  kill -TERM $pid 2>/dev/null
  wait $pid' _ "$out" "$work/log" "$bin" "$@"
status=$?
set -e
cat "$work/log"
if [ $status -ne 0 ]; then
  echo "exit status $status (139 is a crash)"
  exit 1
fi
grep -q "karvotether.shell: running" "$work/log" || { echo "never ran its event loop"; exit 1; }
if [ -n "${EXPECT_LOG:-}" ] && ! grep -qF "$EXPECT_LOG" "$work/log"; then
  echo "no \"$EXPECT_LOG\" in the output"
  exit 1
fi
test -s "$out" || { echo "no window \"KARVO Zareru\" to capture"; exit 1; }
colours=$(convert "$out" -format "%k" info:)
if [ "$colours" -lt 2 ]; then
  echo "the window is blank"
  exit 1
fi
