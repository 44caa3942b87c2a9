# xvfb_claim.sh: sourced by the scripts that run a test on an X server of its own
# (own_display.sh, the journeys).
#
# xvfb_start GEOMETRY LOG [SECONDS]: starts Xvfb with a screen of GEOMETRY (1280x800x24), its
# output in LOG, and waits up to SECONDS (60) for it to accept clients. On success it sets
# xvfb_display (the number) and xvfb_pid (a job of the calling shell, which ends with the shell)
# and returns 0; otherwise 1, with what the servers said on standard error.
#
# Why a claim: the server listens on its abstract socket only (the file sockets under
# /tmp/.X11-unix are shared by every network namespace, where they would replace each other),
# and abstract sockets are per namespace: every LAN test namespace is free to take display 0
# again. But the server compiles its keyboard map into a file named after its display number
# (/var/lib/xkb/server-N.xkm, shared by all namespaces, created exclusively): two servers of the
# same number that start at once make one of them fail its keyboard and end ("Failed to activate
# virtual core keyboard"). So each number is claimed first, machine-wide, by an flock on a file
# of its own: the lock goes with the last process holding it (the caller and its server), so a
# killed test leaves no stale claim.
#
# -noreset: by default the server re-initialises (and compiles its keyboard map again) whenever
# its last client leaves, as a screenshot poll that comes before the program does. Clients that
# connect meanwhile wait, and if that compile fails the server ends with them connected, long
# after it was reported up ("could not connect to display").

xvfb_claims=/tmp/.krv-xvfb-claims-$(id -u)

xvfb_start() {
  local geometry=$1 log=$2 wait=${3:-60}
  local fifo fd n display attempts=0
  mkdir -p "$xvfb_claims" || return 1
  fifo=$(mktemp -u "${TMPDIR:-/tmp}/xvfb_display.XXXXXX")
  mkfifo "$fifo" || return 1
  xvfb_display= xvfb_pid=
  # Numbers from 100 on, away from a desktop's own displays.
  for ((n = 100; n < 1100 && attempts < 6; n++)); do
    exec {fd}>>"$xvfb_claims/$n" || continue
    if ! flock -n "$fd"; then
      exec {fd}>&-
      continue
    fi
    attempts=$((attempts + 1))
    # The server holds the claim as well (the descriptor is inherited); it is killed when the
    # calling shell ends, however that ends, and its clients go with it.
    setpriv --pdeathsig KILL Xvfb ":$n" -displayfd 3 -noreset -screen 0 "$geometry" -nolisten tcp -nolisten unix \
      3>"$fifo" >"$log" 2>&1 &
    xvfb_pid=$!
    # The open of the fifo waits for the server to open it; a server that fails closes it unread.
    display=
    read -r -t "$wait" display <"$fifo" || true
    if [ "$display" = "$n" ]; then
      rm -f "$fifo"
      xvfb_display=$n
      # This shell's copy of the claim: the server keeps its own.
      exec {fd}>&-
      return 0
    fi
    # Another server of this namespace may hold the number (one not started here), or the
    # server failed (on a busy machine, now and then, its keyboard map): the next number, with
    # a new server, up to six.
    # Only while it runs: the number of a server that ended may belong to another process now.
    jobs -pr | grep -qx "$xvfb_pid" && kill -TERM "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
    exec {fd}>&-
    echo "xvfb_claim: Xvfb on :$n did not start" >&2
    cat "$log" >&2
  done
  rm -f "$fifo"
  return 1
}
