#!/usr/bin/env bash
# Starts karvo-camsim, waits for its ready line, stops it with SIGTERM and expects exit 0.
set -u
bin=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$bin" >"$out" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  grep -q "ready" "$out" && break
  sleep 0.05
done
grep -q "ready" "$out" || { echo "no ready line"; cat "$out"; kill -9 $pid; exit 1; }
kill -TERM $pid
wait $pid
rc=$?
cat "$out"
[ $rc -eq 0 ] || { echo "exit code $rc"; exit 1; }
grep -q "stopped by signal" "$out"
