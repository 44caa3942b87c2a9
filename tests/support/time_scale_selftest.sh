#!/usr/bin/env bash
# time_scale.sh's rule, as the test programs' (test_time_scale.cpp): the slowdown from the load
# over the cores the script may run on or from what is given, the scale that follows it, and the
# bounds it stretches; and what a first script decides for its children.
set -u
here=$(cd "$(dirname "$0")" && pwd)
failed=0
check() {  # WHAT GOT EXPECTED
  [ "$2" = "$3" ] || { echo "FAIL: $1: $2, expected $3"; failed=1; }
}

# The functions, with the decision kept out of the way.
KRV_TEST_NOMINAL_TIME_SCALE=1 . "$here/time_scale.sh"

while IFS='|' read -r given load cores expected; do
  check "slowdown given '$given', load $load over $cores" \
    "$(time_scale_slowdown "$given" "$load" "$cores")" "$expected"
done <<'ROWS'
|8|8|1.00
|2|8|1.00
|20|8|2.50
|8|2|4.00
|1.234|1|1.23
|640|8|20.00
|8|0|1.00
|8||1.00
1|80|8|1.00
2.5|0|8|2.50
0.5|80|8|1.00
1e6|0|8|20.00
inf|0|8|1.00
nan|0|8|1.00
3x|0|8|1.00
many|80|8|1.00
ROWS

while read -r nominal slowdown expected; do
  check "scale $nominal over $slowdown" "$(time_scale_following "$nominal" "$slowdown")" "$expected"
done <<'ROWS'
20 1.00 20
20 2.50 8
20 20.00 1
5 2.50 2
5 1.00 5
4 20.00 1
1 3.00 1
ROWS

while read -r seconds slowdown expected; do
  check "$seconds s stretched by $slowdown" "$(time_scale_stretched "$seconds" "$slowdown")" \
    "$expected"
done <<'ROWS'
10 1.00 10
10 1.01 11
30 1.10 33
10 2.50 25
60 3.00 100
120 3.00 120
10 20.00 100
10 1000000 100
ROWS

# decided ENV...: what a first script decides (the nominal scale 20), under ENV (taskset, env).
decided() {
  "$@" env -u KRV_TEST_NOMINAL_TIME_SCALE KRVPTPIF_TIME_SCALE=20 bash -c \
    '. "$1"; echo "$KRVPTPIF_TIME_SCALE $KRV_TEST_SLOWDOWN $KRV_TEST_NOMINAL_TIME_SCALE $(stretched 10)"' \
    _ "$here/time_scale.sh"
}
check "given 2.5" "$(decided env KRV_TEST_SLOWDOWN=2.5)" "8 2.50 20 25"
check "given 1e6" "$(decided env KRV_TEST_SLOWDOWN=1e6)" "1 20.00 20 100"
check "given 1" "$(decided env KRV_TEST_SLOWDOWN=1)" "20 1.00 20 10"
# A child keeps what its first script decided.
check "a child" "$(decided env KRV_TEST_SLOWDOWN=2.5 KRV_TEST_NOMINAL_TIME_SCALE=20 \
                     KRVPTPIF_TIME_SCALE=8)" "8 2.50 20 25"

# Run on one core (taskset), the load counts over that one (on a machine loaded less than one
# core's worth both counts give 1). The same load read before and after: the script read it too.
cpu=$(taskset -pc $$ | sed 's/.*: *//; s/[-,].*//')
seen=
for _ in $(seq 10); do
  before=$(awk '{ print $1 }' /proc/loadavg)
  got=$(decided taskset -c "$cpu" env -u KRV_TEST_SLOWDOWN)
  [ "$(awk '{ print $1 }' /proc/loadavg)" = "$before" ] || continue
  check "a load of $before on one core" "$(echo "$got" | cut -d' ' -f2)" \
    "$(time_scale_slowdown "" "$before" 1)"
  seen=1
  break
done
[ -n "$seen" ] || { echo "FAIL: the load changed during each of ten runs"; failed=1; }

[ $failed -eq 0 ] && echo "time_scale.sh: every row holds"
exit $failed
