# time_scale.sh: sourced by the test scripts that start the program or the simulator, or that
# bound their own waits. The suite's time scale follows the machine as in the test programs
# (time_scale.cpp, whose rule this is; change both together): the run's first test process reads
# the machine's slowdown, its 1-minute load over its cores (at least 1), and divides the nominal
# KRVPTPIF_TIME_SCALE that ctest gave by it (at least 1); what it starts inherits both.
# KRV_TEST_SLOWDOWN=1 keeps the nominal scales on any machine.
#
# stretched SECONDS: a bound of the script's own, in whole seconds, stretched as far as the
# machine is loaded (what it waits for runs that many times slower).

# KRV_TEST_NOMINAL_TIME_SCALE is set with the followed scale: what follows keeps it.
if [ -z "${KRV_TEST_NOMINAL_TIME_SCALE:-}" ]; then
  if [ -z "${KRV_TEST_SLOWDOWN:-}" ]; then
    KRV_TEST_SLOWDOWN=$(awk -v cores="$(getconf _NPROCESSORS_ONLN)" \
      '{ print (cores > 0 ? $1 / cores : 1) }' /proc/loadavg 2>/dev/null)
  fi
  KRV_TEST_SLOWDOWN=$(awk -v s="${KRV_TEST_SLOWDOWN:-1}" 'BEGIN { printf "%.2f", (s + 0 > 1 ? s + 0 : 1) }')
  if [[ "${KRVPTPIF_TIME_SCALE:-}" =~ ^[1-9][0-9]*$ ]]; then
    KRV_TEST_NOMINAL_TIME_SCALE=$KRVPTPIF_TIME_SCALE
    KRVPTPIF_TIME_SCALE=$(awk -v n="$KRVPTPIF_TIME_SCALE" -v s="$KRV_TEST_SLOWDOWN" \
      'BEGIN { v = int(n / s); print (v >= 1 ? v : 1) }')
    export KRVPTPIF_TIME_SCALE
  else
    KRV_TEST_NOMINAL_TIME_SCALE=1
  fi
  export KRV_TEST_SLOWDOWN KRV_TEST_NOMINAL_TIME_SCALE
fi

# The slowdown in hundredths, for the shell's whole numbers.
time_scale_slowdown_pct=$(awk -v s="$KRV_TEST_SLOWDOWN" 'BEGIN { v = int(s * 100 + 0.5); print (v >= 100 ? v : 100) }')
stretched() { echo $((($1 * time_scale_slowdown_pct + 99) / 100)); }
