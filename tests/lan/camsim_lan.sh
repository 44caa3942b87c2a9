#!/usr/bin/env bash
# karvo-camsim --lan ADDR serves the camera's web interface at ADDR: the description and
# cam.cgi over HTTP on 80 and over HTTPS on 443 with a self-signed certificate. Runs inside
# the LAN test namespace (lan_netns.sh). With --state, the same certificate after a restart.
set -u
bin=$1
addr=${KRV_LAN_CAMERA_ADDRS%% *}
[ -n "${KRV_LAN_NETNS:-}" ] && [ -n "$addr" ] || { echo "not inside the LAN namespace"; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Seconds a wait for the simulator may take: a start makes the camera's key and certificate,
# which a loaded machine or a sanitizer's build stretches over seconds. The bound follows the
# suite's time scale (KRVPTPIF_TIME_SCALE, a twentieth as a rule, lowered on a loaded machine by
# time_scale.sh): a smaller one, where the code runs slower, stretches it as far.
. "$(dirname "$0")/../support/time_scale.sh"
scale=${KRVPTPIF_TIME_SCALE:-20}
[[ "$scale" =~ ^[1-9][0-9]*$ ]] || scale=20
bound() { echo $(( scale >= 20 ? $1 : ($1 * 20 + scale - 1) / scale )); }
# Waits for the simulator's ready line; false when the bound passed first.
ready() {
  local end=$((SECONDS + $(bound 20)))
  until grep -q "ready" "$out/log"; do
    [ $SECONDS -lt $end ] || return 1
    sleep 0.05
  done
}

"$bin" --lan "$addr" --secure >"$out/log" 2>&1 &
pid=$!
ready || { echo "no ready line"; cat "$out/log"; kill -9 $pid; exit 1; }

fail() { echo "FAIL: $1"; cat "$out/log"; kill -TERM $pid; exit 1; }

# Plain HTTP: one reply with a DATE header and the cam.cgi body, then the camera closes.
exec 3<>"/dev/tcp/$addr/80" || fail "connect to $addr:80"
printf 'GET /cam.cgi?mode=getstate HTTP/1.1\r\nHOST: %s\r\nCONNECTION: Close\r\nUSER-AGENT: Apache-HttpClient\r\n\r\n' "$addr" >&3
timeout "$(bound 10)" cat <&3 >"$out/http" || fail "no reply on port 80"
exec 3<&-
grep -q "^DATE: " "$out/http" || fail "no DATE header"
grep -q "<result>ok</result>" "$out/http" || fail "no ok result"

# HTTPS: the same over TLS, with the camera's self-signed certificate.
printf 'GET /PTPRemote/Server0/ddd HTTP/1.1\r\nHOST: %s:443\r\nCONNECTION: Close\r\n\r\n' "$addr" |
  timeout "$(bound 10)" openssl s_client -connect "$addr:443" -quiet -ign_eof >"$out/https" 2>"$out/tls" ||
  true
grep -q "<serialNumber>" "$out/https" || { cat "$out/tls"; fail "no description over HTTPS"; }
grep -q "<vemo:X_CamCapability>2<" "$out/https" || fail "secure flag not announced"

kill -TERM $pid
wait $pid || fail "exit code"

# Given a state folder, the camera presents the same certificate after a restart.
fingerprint() {
  "$bin" --lan "$addr" --secure --state "$out/state" >"$out/log" 2>&1 &
  pid=$!
  if ! ready; then
    echo "no ready line" >&2
    kill -9 $pid
    return 1
  fi
  timeout "$(bound 10)" openssl s_client -connect "$addr:443" </dev/null 2>/dev/null |
    openssl x509 -noout -fingerprint -sha256
  kill -TERM $pid
  wait $pid
}
first=$(fingerprint) || fail "first start with --state"
second=$(fingerprint) || fail "second start with --state"
[ -n "$first" ] || fail "no certificate presented"
[ "$first" = "$second" ] || fail "the certificate changed across restarts ($first, $second)"
echo "camsim serves HTTP and HTTPS at $addr and keeps its certificate across restarts"
