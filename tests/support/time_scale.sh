# time_scale.sh: sourced by the test scripts that start the program or the simulator, or that
# bound their own waits. The suite's time scale follows the machine as in the test programs
# (time_scale.cpp, whose rule this is; change both together): the run's first test process reads
# the machine's slowdown, its 1-minute load over the cores it may run on (at least 1, at most
# 20: beyond that the nominal scale could not fall further, and a slowdown given as 1e6 must
# still leave every bound finite), and divides the nominal KRVPTPIF_TIME_SCALE that ctest gave
# by it (at least 1); what it starts inherits both. KRV_TEST_SLOWDOWN=1 keeps the nominal scales
# on any machine.
#
# stretched SECONDS: a bound of the script's own, in whole seconds, stretched as far as the
# machine is loaded (what it waits for runs that many times slower), to at most 100 s unless it
# is longer itself: ctest ends a case at 120 s, and a hang must still fail by the script's own
# bound. A limit the user meets, which is itself what the script holds, is not stretched.

# time_scale_slowdown GIVEN LOAD CORES: the slowdown to two decimals, GIVEN when it is not empty,
# else LOAD over CORES; at least 1, at most 20.
time_scale_slowdown() {
  awk -v given="$1" -v load="$2" -v cores="$3" 'BEGIN {
    num = "^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?$"
    # What is not a finite number (nan, inf, a word) counts as 1, as in the test programs.
    if (given != "") s = (given ~ num ? given + 0 : 1)
    else s = (cores ~ num && load ~ num && cores + 0 > 0 ? load / cores : 1)
    if (s < 1) s = 1
    if (s > 20) s = 20
    printf "%.2f", s
  }'
}

# time_scale_following NOMINAL SLOWDOWN: the scale NOMINAL over SLOWDOWN, at least 1.
time_scale_following() {
  awk -v n="$1" -v s="$2" 'BEGIN { v = int(n / (s > 1 ? s : 1)); print (v >= 1 ? v : 1) }'
}

# time_scale_stretched SECONDS SLOWDOWN: SECONDS times SLOWDOWN (in hundredths, for whole
# numbers), rounded up, at most 100 unless SECONDS is more itself.
time_scale_stretched() {
  awk -v b="$1" -v s="$2" 'BEGIN {
    pct = int(s * 100 + 0.5); if (pct < 100) pct = 100
    v = int((b * pct + 99) / 100)
    if (v > 100) v = (b > 100 ? b : 100)
    print v
  }'
}

# KRV_TEST_NOMINAL_TIME_SCALE is set with the followed scale: what follows keeps it.
if [ -z "${KRV_TEST_NOMINAL_TIME_SCALE:-}" ]; then
  KRV_TEST_SLOWDOWN=$(time_scale_slowdown "${KRV_TEST_SLOWDOWN:-}" \
    "$(awk '{ print $1 }' /proc/loadavg 2>/dev/null)" \
    "$(env -u OMP_NUM_THREADS -u OMP_THREAD_LIMIT nproc 2>/dev/null)")
  if [[ "${KRVPTPIF_TIME_SCALE:-}" =~ ^[1-9][0-9]*$ ]]; then
    KRV_TEST_NOMINAL_TIME_SCALE=$KRVPTPIF_TIME_SCALE
    KRVPTPIF_TIME_SCALE=$(time_scale_following "$KRVPTPIF_TIME_SCALE" "$KRV_TEST_SLOWDOWN")
    export KRVPTPIF_TIME_SCALE
  else
    KRV_TEST_NOMINAL_TIME_SCALE=1
  fi
  export KRV_TEST_SLOWDOWN KRV_TEST_NOMINAL_TIME_SCALE
fi

# The slowdown as the run's first process decided it (within its range here too).
time_scale_slowdown=$(time_scale_slowdown "${KRV_TEST_SLOWDOWN:-}" 0 1)
stretched() { time_scale_stretched "$1" "$time_scale_slowdown"; }
