#!/usr/bin/env bash
# graphics_fallback.sh KARVOTETHER OUT.png [ARGS...]: starts the program under Xvfb with ARGS
# (a scene-graph API that may not exist there), waits until it runs its event loop, captures
# its root window "KARVO Zareru", ends it with SIGTERM and checks that it drew something and
# ended with exit code 0. Extra environment (QT_XCB_GL_INTEGRATION=none) passes through; with
# EXPECT_LOG set, its text must stand in the program's output.
set -euo pipefail
bin=$1 out=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" TMPDIR="$work"
rm -f "$out"
set +e
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  out=$1 log=$2; shift 2
  "$@" >"$log" 2>&1 & pid=$!
  for i in $(seq 150); do
    grep -q "karvotether.shell: running" "$log" && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  # The root window once it is on screen and drawn.
  for i in $(seq 100); do
    sleep 0.1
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
