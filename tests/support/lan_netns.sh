#!/usr/bin/env bash
# lan_netns.sh COMMAND [ARGS...]
#
# Runs COMMAND inside a fresh network namespace laid out for the LAN tests, so that no test
# traffic ever leaves the machine:
#   lo up; a veth pair krvlib <-> krvcam, both ends inside the namespace;
#   the library's address 10.77.0.1/24 on krvlib; the cameras' 10.77.0.11-14/24 on krvcam
#   (KRV_LAN_CAMERA_COUNT, 1 to 40, gives that many: 10.77.0.11 onwards);
#   10.77.0.99 is on the link but nobody answers it (a silent address): its neighbour entry is
#   fixed, so that not even the kernel answers a connect there with "no route to host" when
#   its address resolution gives up (3 s), and only the caller's own time-out ends the wait;
#   KRV_LAN_MORE_LOCAL_ADDRS (0 to 200) gives the library's end that many more addresses,
#   10.77.2.1 onwards, as on a PC with Wi-Fi, Ethernet and bridges (a search thread each);
#   multicast (SSDP) goes out on krvlib and is taken in on krvcam.
# COMMAND sees KRV_LAN_NETNS=1, KRV_LAN_LIBRARY_ADDR, KRV_LAN_CAMERA_ADDRS (space-separated),
# KRV_LAN_SILENT_ADDR and KRV_LAN_EXTRA_LOCAL_ADDRS (space-separated, maybe empty).
#
# Needs root (network namespaces). When the namespace cannot be made it exits 77, which CTest
# reports as skipped; under CI=true it exits 1 instead, so a CI run can never skip the LAN tests.
set -u

LIB_ADDR=10.77.0.1
CAM_ADDRS="10.77.0.11 10.77.0.12 10.77.0.13 10.77.0.14"
count=${KRV_LAN_CAMERA_COUNT:-4}
if [[ "$count" =~ ^[0-9]+$ ]] && [ "$count" -ge 1 ] && [ "$count" -le 40 ]; then
  CAM_ADDRS=$(for i in $(seq 1 "$count"); do printf '10.77.0.%d ' $((10 + i)); done)
  CAM_ADDRS=${CAM_ADDRS% }
fi
SILENT_ADDR=10.77.0.99
EXTRA_ADDRS=
more=${KRV_LAN_MORE_LOCAL_ADDRS:-0}
if [[ "$more" =~ ^[0-9]+$ ]] && [ "$more" -ge 1 ] && [ "$more" -le 200 ]; then
  EXTRA_ADDRS=$(for i in $(seq 1 "$more"); do printf '10.77.2.%d ' "$i"; done)
  EXTRA_ADDRS=${EXTRA_ADDRS% }
fi

# Listing test names (gtest discovery) needs no namespace.
for arg in "$@"; do
  if [ "$arg" = "--gtest_list_tests" ]; then exec "$@"; fi
done

cannot() {
  echo "lan_netns: cannot create the test network namespace: $1" >&2
  if [ "${CI:-}" = "true" ]; then
    echo "lan_netns: FAILED (CI=true: the LAN tests must run)" >&2
    exit 1
  fi
  echo "lan_netns: SKIPPED (the LAN tests need root and network namespaces)" >&2
  exit 77
}

if [ "${KRV_LAN_NETNS_STAGE:-}" != "inside" ]; then
  command -v unshare >/dev/null 2>&1 || cannot "unshare not found"
  command -v ip >/dev/null 2>&1 || cannot "ip (iproute2) not found"
  probe=$(unshare --net true 2>&1) || cannot "unshare --net: $probe"
  KRV_LAN_NETNS_STAGE=inside exec unshare --net -- "$0" "$@"
fi
unset KRV_LAN_NETNS_STAGE

setup() {
  ip link set lo up || return 1
  ip link add krvlib type veth peer name krvcam || return 1
  ip addr add "$LIB_ADDR/24" dev krvlib || return 1
  for addr in $EXTRA_ADDRS; do ip addr add "$addr/24" dev krvlib || return 1; done
  for addr in $CAM_ADDRS; do ip addr add "$addr/24" dev krvcam || return 1; done
  ip link set krvlib up || return 1
  ip link set krvcam up || return 1
  ip route add 224.0.0.0/4 dev krvlib || return 1
  ip neigh add "$SILENT_ADDR" lladdr 02:00:00:00:00:99 dev krvlib nud permanent || return 1
  # Both ends are local addresses of this namespace: let the cameras' side take datagrams
  # (the multicast SSDP search) whose source is the library's local address.
  sysctl -qw net.ipv4.conf.krvcam.accept_local=1 || return 1
}
if ! out=$(setup 2>&1); then cannot "$out"; fi

export KRV_LAN_NETNS=1
export KRV_LAN_LIBRARY_ADDR="$LIB_ADDR"
export KRV_LAN_CAMERA_ADDRS="$CAM_ADDRS"
export KRV_LAN_SILENT_ADDR="$SILENT_ADDR"
export KRV_LAN_EXTRA_LOCAL_ADDRS="$EXTRA_ADDRS"
exec "$@"
