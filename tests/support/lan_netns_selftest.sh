#!/usr/bin/env bash
# The harness's own rules: a namespace that cannot be made is a skip (77) normally and a
# failure under CI=true; inside, only the harness's interfaces and addresses exist.
set -u
runner=$1
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
printf '#!/bin/sh\necho "unshare: unshare failed: Operation not permitted" >&2\nexit 1\n' >"$fake/unshare"
chmod +x "$fake/unshare"

PATH="$fake:$PATH" CI= "$runner" true 2>/dev/null
rc=$?
[ $rc -eq 77 ] || { echo "expected skip (77) without a namespace, got $rc"; exit 1; }
PATH="$fake:$PATH" CI=true "$runner" true 2>/dev/null
rc=$?
[ $rc -eq 1 ] || { echo "expected failure under CI=true, got $rc"; exit 1; }

# Inside: lo, krvlib and krvcam only, and the addresses the tests are told about.
inside=$("$runner" sh -c 'ip -o addr show; echo "LIB=$KRV_LAN_LIBRARY_ADDR CAMS=$KRV_LAN_CAMERA_ADDRS"')
rc=$?
if [ $rc -eq 77 ]; then echo "no namespaces here"; exit 77; fi
[ $rc -eq 0 ] || { echo "runner failed: $inside"; exit 1; }
echo "$inside" | grep -E '^[0-9]+:' | awk '{print $2}' | sort -u | grep -vxE 'lo|krvlib|krvcam' &&
  { echo "unexpected interface"; echo "$inside"; exit 1; }
echo "$inside" | grep -q "inet 10.77.0.1/24" || { echo "no library address"; exit 1; }
echo "$inside" | grep -q "inet 10.77.0.11/24" || { echo "no camera address"; exit 1; }
echo "$inside" | grep -q "LIB=10.77.0.1 CAMS=10.77.0.11" || { echo "environment missing"; exit 1; }
more=$(KRV_LAN_MORE_LOCAL_ADDRS=3 "$runner" sh -c 'ip -o -4 addr show dev krvlib; echo "MORE=$KRV_LAN_EXTRA_LOCAL_ADDRS"')
[ "$(echo "$more" | grep -c 'inet 10.77.2.')" -eq 3 ] || { echo "no more library addresses"; echo "$more"; exit 1; }
echo "$more" | grep -qx "MORE=10.77.2.1 10.77.2.2 10.77.2.3" || { echo "more addresses not told"; exit 1; }
# The silent address answers nothing, not even with the kernel's "no route to host" once its
# address resolution gives up (3 s): a connect there is still waiting after 5 s (timeout's 124).
silent=$("$runner" bash -c 'timeout 5 bash -c "exec 3<>/dev/tcp/$KRV_LAN_SILENT_ADDR/80" 2>&1; echo "rc=$?"')
echo "$silent" | grep -qx "rc=124" || { echo "the silent address answered: $silent"; exit 1; }
echo "harness ok"
