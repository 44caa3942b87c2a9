#!/usr/bin/env bash
# install_check.sh BUILD_DIR: installs the build into a temporary prefix and checks what lands
# there, then starts the installed programs from it: karvotether (offscreen) until it has
# loaded its root document and ends on SIGTERM, karvo-camsim with its installed default profile.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
fail() { echo "FAIL: $*"; failed=1; }
for f in bin/karvotether bin/karvo-camsim include/krvptpif.h lib/libkrvptpif.so.1.0.0 \
         share/applications/karvotether.desktop share/icons/hicolor/256x256/apps/karvotether.png \
         share/karvo-camsim/profiles/default.json; do
  [ -f "$prefix/$f" ] || fail "$f is missing"
done
[ "$(readlink "$prefix/lib/libkrvptpif.so.1")" = libkrvptpif.so.1.0.0 ] || fail "no soname link"
[ "$(readlink "$prefix/lib/libkrvptpif.so")" = libkrvptpif.so.1 ] || fail "no development link"
rpath=$(readelf -d "$prefix/bin/karvotether" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p;s/.*(RPATH).*\[\(.*\)\]/\1/p')
[ "$rpath" = '$ORIGIN/../lib' ] || fail "RPATH of karvotether is '$rpath'"
grep -q '^Exec=karvotether$' "$prefix/share/applications/karvotether.desktop" || fail "desktop entry"
# The udev rule matches the cameras the simulator plays: their vendor id, the still-image
# interface the library claims.
rule="$prefix/lib/udev/rules.d/69-karvo-camera.rules"
if [ -f "$rule" ]; then
  vendor=$(sed -n 's/^ATTR{idVendor}!="\([0-9a-f]\{4\}\)".*/\1/p' "$rule")
  [ -n "$vendor" ] || fail "the udev rule names no vendor"
  for profile in "$prefix"/share/karvo-camsim/profiles/*.json; do
    id=$(sed -n 's/.*"usbVendorId": *"0x\([0-9A-Fa-f]*\)".*/\1/p' "$profile" | tr A-F a-f)
    [ -z "$id" ] || [ "$id" = "$vendor" ] || fail "the udev rule's vendor $vendor misses $profile ($id)"
  done
  grep -q '^ENV{ID_USB_INTERFACES}=="\*:060101:\*", TAG+="uaccess", GROUP="plugdev"' "$rule" ||
    fail "the udev rule does not give the still-image interface to the seat's user and plugdev"
else
  fail "lib/udev/rules.d/69-karvo-camera.rules is missing"
fi
[ $failed -eq 0 ] || exit 1

# The installed program, with the build folder out of reach.
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work/config" TMPDIR="$work"
unset LD_LIBRARY_PATH
loaded=$(env -i PATH=/usr/bin:/bin ldd "$prefix/bin/karvotether" | sed -n 's/.*libkrvptpif.so.1 => \([^ ]*\).*/\1/p')
[ -n "$loaded" ] && [ "$(readlink -f "$loaded")" = "$(readlink -f "$prefix/lib/libkrvptpif.so.1")" ] || { echo "FAIL: loads the library from '$loaded'"; exit 1; }
# run_until PATTERN LOG PROGRAM ARGS...: starts the program with its output in LOG, waits (at
# most 10 s) until PATTERN stands there, then ends it with SIGTERM; returns its exit status.
run_until() {
  local pattern=$1 log=$2
  shift 2
  "$@" </dev/null >"$log" 2>&1 &
  local pid=$! status=0
  for i in $(seq 100); do
    grep -q "$pattern" "$log" && break
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  kill -TERM $pid 2>/dev/null || true
  wait $pid || status=$?
  cat "$log"
  grep -q "$pattern" "$log" || { echo "FAIL: no \"$pattern\" from $1"; return 1; }
  return $status
}

run_until "karvotether.shell: running" "$work/log" "$prefix/bin/karvotether" -graph=soft ||
  { echo "FAIL: the installed program did not load its root or end cleanly"; exit 1; }

# The installed profile, told apart from the source tree's by its serial number.
sed -i 's/"serial": "[^"]*"/"serial": "INSTALLED01"/' "$prefix/share/karvo-camsim/profiles/default.json"
run_until "INSTALLED01.*ready" "$work/sim.log" "$prefix/bin/karvo-camsim" \
  --usb-socket "$work/camera.usb" ||
  { echo "FAIL: the simulator did not run on its installed profile"; exit 1; }
