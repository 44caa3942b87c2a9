#!/usr/bin/env bash
# journey.sh BIN_DIR OUT_DIR JOURNEY
#
# Drives the real karvotether as a user does: its own X server (Xvfb), openbox as the window
# manager, real pointer and key input (xdotool), against the karvo-camsim program. Runs inside
# the LAN test namespace (lan_netns.sh), so that the LAN camera and every other address stay in
# it. Each step waits for what it needs within a bound; a failing step saves a screenshot of the
# screen and the programs' logs under OUT_DIR and exits 1.
#
# The journeys (one per run):
#   quit           start, search list, Start, main window; closing the main window ends the program
#   quit_from_search_list
#                  start, search list; closing it with no camera connected ends the program
#   quit_after_replug
#                  two USB and one LAN camera, live view and flash window open, one camera
#                  unplugged, re-plugged and connected again; a second start exits with 1 and
#                  closing the main window ends the program
#   stop_after_replug
#                  the same run; SIGTERM ends the program
#   quit_after_long_run
#                  the same run with a movie imported (its progress moving) and the cards taken
#                  out (a release says so) before the unplug; closing the main window ends the
#                  program, and the next start shows its search list
#   option_popups  the option lists of the main window's cells: Escape closes one, a click outside
#                  closes it, neither changes the value nor leaves a hover mark; a quick click
#                  chooses
#   window_popups  the same for the drive mode's list and its mode's own list, and the option
#                  lists of the flash window
#   panel_popups   the same for the option lists of the photo-style, movie-quality (its filters)
#                  and live-view windows, and the live-view window's grid and guide-line settings
#                  (Escape alone for the overlay's, whose frame is edited on the picture)
#   one_press      an AF event, then one shutter press: one new file and one new object, 3 times
#   dial_m         the mode dial to M: shutter speed and aperture open their lists
#   list_places    the White Balance and Metering lists, opened by mouse, stand over their
#                  buttons (saved under OUT_DIR for a look by eye)
#   preview        a capture: the preview window shows the picture, not a grey area
#   unplug_shown_camera
#                  three USB cameras, live view and flash shown; the camera they show unplugged:
#                  another takes its place, the windows stay; re-plugged, Update opens the
#                  search list centred and Start connects it again
#   stop_closes_session
#                  live view shown; SIGTERM ends the program as Quit does: the camera sees its
#                  session closed, and the next start shows live view again
#   maximised_live_view, maximised_live_view_small, maximised_live_view_scaled
#                  (1366x768, 1024x600, 1366x768 at 125 %) live view maximised by the user, the
#                  program quit: the next start shows it maximised, its frame wholly on the
#                  screen, and quitting again keeps it so
#   sizes_after_small_screen
#                  live view and the preview sized by the user on a large screen, a session on a
#                  1024x600 screen (both cut to it), then one on 1920x1080: both come back at the
#                  user's sizes (the screens saved under OUT_DIR for a look by eye)
#   unfold_low     (1024x600) the main window left folded low on the screen: unfolded, it moves up
#                  to stand wholly on the screen, and the fold bar at its foot folds it again
#   windows_on_screen
#                  (a 1366x768 screen) every window opens wholly on the screen, the first time and
#                  the next, the preview clear of the main window; the preview is saved under
#                  OUT_DIR for a look by eye
#   tips_and_slow_presses
#                  a press on a shown tool tip reaches the cell under it; a slow press on each of
#                  the flash window's group buttons opens its list or slider
#   release_twice, release_twice_laptop, release_twice_small, release_twice_scaled
#                  (1920x1080, 1366x768, 1024x600, 1366x768 at 125 %) two releases without
#                  raising a window: each makes a picture; the preview opens clear of the main
#                  window (the screen saved under OUT_DIR for a look by eye)
#   reach_small, reach_scaled
#                  (1024x600, 1366x768 at 125 %) a LAN camera with a flash unit: the main, flash
#                  and preferences windows, lower than their content there, stand wholly on the
#                  screen, scrolled by the wheel; the controls at their feet (Flash, Preferences,
#                  the fold bar, Test Emission, Cancel) each take a click; live view maximised
#                  keeps its foot on the screen, its guide lines' and overlay photo's popups
#                  inside it, Thickness, Color and the overlay's OK each taking a click; the
#                  heights stored are the content's (the windows saved under OUT_DIR for a look
#                  by eye)
#   release_twice_stored_4k
#                  (1366x768) windows stored on a 3840x2160 screen, live view among them: every
#                  window comes back wholly on the screen; two releases make two pictures, the
#                  preview (its stored size cut) opening clear of the main window
#   stop_keeps_place
#                  the main window dragged, then SIGTERM and SIGKILL while the session's end
#                  hangs (a logout): the next start shows the main window where it was left
#   stop_twice_while_close_hangs
#                  SIGTERM while the camera does not answer CloseSession, then SIGTERM again: the
#                  program is gone within 2 s of the second
#   stop_during_held_import
#                  a movie import whose save folder stops answering (a hard network mount: its
#                  writes wait), then SIGTERM: every window is gone within 1 s and the program
#                  within 10 s; a start while the folder's path is gone (a share not mounted)
#                  keeps the import's temporary file, and the start after it, with the folder
#                  back, removes it; then the same quit with a still held on the camera's event
#                  worker (the screens after the signals saved under OUT_DIR for a look by eye)
#   stop_during_held_preview
#                  a picture whose save folder then holds every read: the preview opens on it all
#                  the same, and SIGTERM hides every window within 1 s and ends the program within
#                  10 s, the read still held (the screens before and after the signal saved under
#                  OUT_DIR for a look by eye)
#   titles         in Japanese, then in Chinese: the flash and preferences windows found by a
#                  search for their titles as the catalogue writes them, and no shown window's
#                  title (_NET_WM_NAME) holding a word joiner
#   stop_during_slow_import
#                  a movie import whose first part the camera holds, the save folder answering:
#                  the window manager's close of the import's progress (which has no close button)
#                  is refused; then SIGTERM: every window is gone within 1 s, none comes back once
#                  the camera answers, its parts as slow as USB-2's (the session closes under the
#                  import), and the program ends within 10 s
#   screens        the main, flash and preferences windows with the window manager's frames,
#                  saved under OUT_DIR for a look by eye (JOURNEY_LANG=ja ... for a language)
#   late_window_manager
#                  (1024x600) the window manager comes up seconds after the main window showed:
#                  once framed, the main window lies wholly on the screen
#   unmaximise_live_view_small, unmaximise_live_view_scaled
#                  (1024x600, 1366x768 at 125 %) live view maximised by the user and returned to its
#                  size: wholly on the screen; quit maximised, started again (maximised) and
#                  returned to its size: wholly on the screen again, and so at the next start
#   unfold_at_right_edge
#                  (1024x600) the main and flash windows left at the screen's right edge: the main
#                  window unfolded, and the flash window with wireless on, each takes its scroll
#                  bar's strip and stands wholly on the screen (saved under OUT_DIR for a look)
#   pin_choice     a secure LAN camera connected (its certificate pinned) and the program quit;
#                  at the next start a second host shows the camera's serial with another
#                  certificate: of the two rows only the camera's is checked, and Start connects
#                  it with no password dialog and no box (the list saved under OUT_DIR)
#   update_during_pairing
#                  (the PC with several addresses) a secure LAN camera with a password, paired the
#                  first time: while its password dialog waits, a press 20 px below the dialog's
#                  OK lands where the search list's Update is; the password and OK connect the
#                  camera: no search list comes up over the main window, and a release makes a
#                  picture (the screen saved under OUT_DIR for a look by eye)
set -u
. "$(dirname "$0")/../support/xvfb_claim.sh"
# The time scale (KRVPTPIF_TIME_SCALE, which the program and the simulator read) follows the
# machine's load, and so do the bounds of the waits below: each is given in seconds for an idle
# machine and stretched as far as the machine is loaded over its cores (stretched).
. "$(dirname "$0")/../support/time_scale.sh"
bin=$1 out=$2 journey=$3
# The application's language (-lang); window titles are looked up in its catalogue.
lang=${JOURNEY_LANG:-en}
catalogues=$(cd "$(dirname "$0")/../../app/translations" && pwd)
mkdir -p "$out"
work=$(mktemp -d)
pids=()
# running PID: whether PID is a job of this shell still running. Only those are signalled: the
# number of one that ended earlier (an application that quit) may by now belong to another
# test's process, since process ids wrap at 32768 on a busy machine.
running() { jobs -pr | grep -qx "$1"; }
# What it starts (the X server, the window manager, the simulator, the application) is also
# killed by the kernel when this script ends without its clean-up (setpriv --pdeathsig).
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    running "${pids[i]}" && kill -TERM "${pids[i]}" 2>/dev/null
  done
  sleep 0.3
  for pid in "${pids[@]}"; do running "$pid" && kill -KILL "$pid" 2>/dev/null; done
  exec 7>&- 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

say() { echo "[$(date +%T.%3N)] $*"; }

# fail MESSAGE: the journey ends here, with a screenshot and the logs. Called inside a command
# substitution (a step that prints what it found), it ends the whole journey all the same: the
# step's output would otherwise be taken for a window id and the next step would act on
# whatever window has the focus.
fail() {
  {
    say "FAIL ($journey): $*"
    local shot="$out/journey_${journey}_failed.png"
    [ -n "${DISPLAY:-}" ] && import -window root "$shot" 2>/dev/null && say "screenshot: $shot"
    for log in app sim; do
      [ -s "$work/$log.log" ] && { echo "--- $log log (end)"; tail -n 40 "$work/$log.log"; }
    done
  } >&2
  if [ "$BASHPID" != "$journey_pid" ]; then
    kill -USR1 "$journey_pid"
  fi
  exit 1
}
journey_pid=$BASHPID
trap 'exit 1' USR1

# --- The display and the window manager ----------------------------------------------------

# The screen: a laptop's for the journeys about where windows open, else a tall one. The
# program's scale (percent): a laptop's screen at 125 % gives the windows 1093x614 places.
ui_scale=100
case $journey in
  windows_on_screen | maximised_live_view | release_twice_laptop) screen_size=1366x768 ;;
  release_twice_scaled | maximised_live_view_scaled) screen_size=1366x768 ui_scale=125 ;;
  release_twice) screen_size=1920x1080 ;;
  release_twice_small | reach_small | maximised_live_view_small | unfold_low | \
    sizes_after_small_screen | late_window_manager) screen_size=1024x600 ;;
  reach_scaled) screen_size=1366x768 ui_scale=125 ;;
  release_twice_stored_4k) screen_size=1366x768 ;;
  unmaximise_live_view_small | unfold_at_right_edge) screen_size=1024x600 ;;
  unmaximise_live_view_scaled) screen_size=1366x768 ui_scale=125 ;;
  *) screen_size=1280x1000 ;;
esac
# A look at any journey on another screen: JOURNEY_SCREEN=1024x600 JOURNEY_SCALE=125.
screen_size=${JOURNEY_SCREEN:-$screen_size} ui_scale=${JOURNEY_SCALE:-$ui_scale}

# start_wm: openbox on the display; returns 1 when it does not come up within 30 s.
start_wm() {
  setpriv --pdeathsig KILL openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  wm=$!
  pids+=($wm)
  for _ in $(seq $(($(stretched 30) * 10))); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    running "$xvfb_pid" && running "$wm" || break
    sleep 0.1
  done
  return 1
}

# stop_wm: the window manager ends; the display stays.
stop_wm() {
  running "$wm" && kill -TERM "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
}

start_display() {
  # The server's display number is claimed machine-wide and it never resets (xvfb_claim.sh).
  # Its window manager is started again with a new server when it does not come up, up to three.
  local attempt _
  for attempt in 1 2 3; do
    xvfb_start "${screen_size}x24" "$work/xvfb.log" "$(stretched 30)" || fail "no display (see above)"
    pids+=($xvfb_pid)
    export DISPLAY=:$xvfb_display
    start_wm && return
    running "$wm" && kill -TERM "$wm" 2>/dev/null
    running "$xvfb_pid" && kill -TERM "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    say "the display or its window manager did not start (attempt $attempt)"
    cat "$work/xvfb.log" "$work/openbox.log" >&2 2>/dev/null
  done
  fail "no display with a window manager after three attempts"
}

# another_screen SIZE: the display and its window manager ended (the program has quit), and a
# display of SIZE started: the user's next session on another screen.
another_screen() {
  running "$wm" && kill -TERM "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
  running "$xvfb_pid" && kill -TERM "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  screen_size=$1
  start_display
}

# --- The simulated cameras -----------------------------------------------------------------

# start_sim ARGS...: karvo-camsim (its profiles and carriers) reading commands from a pipe that
# stays open.
start_sim() {
  mkfifo "$work/sim.in"
  exec 7<>"$work/sim.in"
  setpriv --pdeathsig KILL "$bin/karvo-camsim" "$@" <"$work/sim.in" >"$work/sim.log" 2>&1 &
  pids+=($!)
  local expected=0 arg
  for arg in "$@"; do
    case $arg in --usb-socket | --lan) expected=$((expected + 1)) ;; esac
  done
  for _ in $(seq $(($(stretched 10) * 10))); do
    [ "$(grep -c ' ready$' "$work/sim.log")" -ge "$expected" ] && return
    sleep 0.1
  done
  fail "the simulator did not get ready"
}

# sim COMMAND...: one run-time command; prints the simulator's answer (up to its "ok" or error).
sim() {
  local before
  before=$(wc -l <"$work/sim.log")
  echo "$*" >&7
  for _ in $(seq $(($(stretched 5) * 10))); do
    if tail -n +$((before + 1)) "$work/sim.log" | grep -qE '^(ok|error)'; then
      tail -n +$((before + 1)) "$work/sim.log"
      return
    fi
    sleep 0.1
  done
  fail "no answer from the simulator to: $*"
}

# --- The application -----------------------------------------------------------------------

# With hold_writes set (hold_writes=1 start_app), the program's writes to its save folder wait
# while "$work/hold" exists (hold_folder.c).
start_app() {
  mkdir -p "$work/config" "$work/runtime" "$work/tmp" "$work/pictures"
  chmod 700 "$work/runtime"
  local held=()
  [ -z "${hold_writes:-}" ] ||
    held=(LD_PRELOAD="$bin/libhold_folder.so" KRV_HOLD_DIR="$work/Pictures" KRV_HOLD_FLAG="$work/hold")
  env "${held[@]}" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp" \
    HOME="$work" KARVOTETHER_UPDATE_URL="https://127.0.0.1:9/update.xml" \
    KRVPTPIF_SIMULATED_USB="$usb_sockets" QT_SCALE_FACTOR=$(awk "BEGIN {print $ui_scale / 100}") \
    setpriv --pdeathsig KILL "$bin/karvotether" -lang="$lang" "$@" >"$work/${app_log:-app}.log" 2>&1 &
  app=$!
  app_log_file="$work/${app_log:-app}.log"
  pids+=($app)
}

# title TEXT: the window title TEXT in the journey's language (its first translation in the
# catalogue; TEXT itself when it has none).
title() {
  local t
  t=$(grep -A1 -F "<source>$1</source>" "$catalogues/translation_$lang.ts" 2>/dev/null |
        sed -n 's:.*<translation>\(.*\)</translation>.*:\1:p' | head -n 1)
  echo "${t:-$1}"
}

# wait_window TITLE_REGEX [SECONDS]: prints the id of the first shown window whose title matches.
wait_window() {
  local deadline=$((SECONDS + $(stretched ${2:-30}))) id
  while [ $SECONDS -lt $deadline ]; do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      echo "$id"
      return 0
    done
    kill -0 "$app" 2>/dev/null || fail "the application ended while waiting for \"$1\""
    sleep 0.2
  done
  fail "no window \"$1\" within $(stretched ${2:-30}) s"
}

# window_gone ID [SECONDS]
window_gone() {
  local deadline=$((SECONDS + $(stretched ${2:-10})))
  while [ $SECONDS -lt $deadline ]; do
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" || return 0
    sleep 0.1
  done
  return 1
}

# click WINDOW X Y: one quick click (press and release without a pause, as a fast hand or a
# touchpad tap gives) at that place of the window. The window is not brought forward first: the
# click lands on whatever the user sees there, another window lying over it included. The move is
# not --sync: that waits for the pointer to leave the place it is at, so a second click on the same
# spot (the shutter twice) waited out xdotool's 15 s before it pressed. The server takes the move
# and the press in order, so the press lands where the pointer was moved.
click() {
  xdotool mousemove --window "$1" $(($2 * ui_scale / 100)) $(($3 * ui_scale / 100)) click 1
}

# to_front WINDOW: the user brings the window forward (a window that opened over it hides the
# controls the next step uses). Each call says which window covers it.
to_front() {
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowraise "$1"
}

# has_focus WINDOW: whether WINDOW is the active one, the one typed keys go to.
has_focus() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# close_by_wm WINDOW: the window manager's close (Alt+F4 in openbox), given only once the window
# has the focus, so that it never closes another window.
close_by_wm() {
  local _
  for _ in $(seq $(($(stretched 5) * 2))); do
    xdotool windowactivate --sync "$1" 2>/dev/null
    if has_focus "$1"; then
      xdotool key --clearmodifiers alt+F4
      return
    fi
    sleep 0.5
  done
  fail "window $1 did not take the focus for the window manager's close"
}

# app_ends SECONDS [fixed]: the process ends within the time, with exit code 0. The time is
# stretched on a loaded machine, unless it is a limit the user meets ("fixed"), which is itself
# what the journey holds.
app_ends() {
  local bound
  bound=$([ "${2:-}" = fixed ] && echo "$1" || stretched "$1")
  local deadline=$((SECONDS + bound))
  while [ $SECONDS -lt $deadline ]; do
    if ! kill -0 "$app" 2>/dev/null; then
      wait "$app"
      local code=$?
      [ $code -eq 0 ] || fail "the application ended with exit code $code"
      return 0
    fi
    sleep 0.1
  done
  local shown
  shown=$(xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do
            xdotool getwindowname "$w"; done | tr '\n' ',')
  fail "the application still runs $bound s after the close (windows shown: ${shown:-none})"
}

# wait_window_wide TITLE_REGEX WIDTH WHAT [SECONDS]: prints the id of the shown window of that
# title and width (windows that share a title differ in width).
wait_window_wide() {
  find_window_wide "$@" || fail "no $3 within $(stretched ${4:-60}) s"
}

# find_window_wide TITLE WIDTH WHAT [SECONDS]: as wait_window_wide, but a window that does not
# come only returns 1.
find_window_wide() {
  local deadline=$((SECONDS + $(stretched ${4:-60}))) id
  while [ $SECONDS -lt $deadline ]; do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      if [ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $2}')" = "$2" ]; then
        echo "$id"
        return 0
      fi
    done
    kill -0 "$app" 2>/dev/null || fail "the application ended while waiting for $3"
    sleep 0.2
  done
  return 1
}

# wait_search_list [SECONDS]: prints the id of the search list, the wide one of the two windows
# titled "CAMERA" (the camera list is the other).
wait_search_list() { wait_window_wide '^CAMERA$' $((600 * ui_scale / 100)) "search list" "${1:-60}"; }

# shot WINDOW FILE: the window's picture. A window with an alpha channel (the movie filter's)
# comes out blank from xwd; it is cut from the screen instead.
shot() { capture "$@" || fail "cannot capture window $1"; }

# capture WINDOW FILE: as shot, but a capture that fails only returns 1.
capture() {
  xwd -id "$1" -silent -out "$work/shot.xwd" 2>/dev/null && convert "xwd:$work/shot.xwd" "$2" ||
    return 1
  if [ "$(identify -format %k "$2")" -le 2 ]; then
    local geometry
    geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                 /Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h "+" x "+" y}')
    import -window root -crop "$geometry" +repage "$2" 2>/dev/null || return 1
  fi
}

# changed_pixels A B [REGION]: how many pixels differ between two pictures (beyond a little noise)
# in the region WxH+X+Y, or anywhere.
changed_pixels() {
  local a=$1 b=$2
  if [ -n "${3:-}" ]; then
    convert "$1" -crop "$3" +repage "$work/da.png" && a="$work/da.png"
    convert "$2" -crop "$3" +repage "$work/db.png" && b="$work/db.png"
  fi
  local n
  n=$(compare -metric AE -fuzz 8% "$a" "$b" null: 2>&1 | cut -d' ' -f1)
  echo "${n%.*}"
}

# differs A B [REGION]: whether two pictures differ (by more than a few pixels).
differs() { [ "$(changed_pixels "$@")" -gt 20 ]; }

# colours PICTURE [REGION]: how many colours the picture has in the region WxH+X+Y, or in all of
# it (a window not drawn yet is one plain colour or a few).
colours() {
  if [ -n "${2:-}" ]; then
    convert "$1" -crop "$2" +repage -format %k info:
  else
    identify -format %k "$1"
  fi
}

# app_said TEXT: the log of the program started last holds the line TEXT.
app_said() { grep -qF "$1" "$app_log_file"; }

# within SECONDS COMMAND...: whether COMMAND succeeds within SECONDS (stretched), tried every
# fifth of a second. A state a click leads to is waited for, not assumed after a fixed pause: a
# loaded machine can take seconds to draw it.
within() {
  local end=$(($(date +%s%N) + $(stretched $1) * 1000000000))
  shift
  until "$@"; do
    [ "$(date +%s%N)" -lt $end ] || return 1
    sleep 0.2
  done
}

# How long a list has to open, close or show a choice. The live-view window draws the camera's
# frames all the time: on a loaded machine it answered a click or a move seconds late, and its
# hover mark went after five.
LIST_WAIT=20

# spots WINDOW: the mean brightness (0-100) of bright places of the main window at rest (the LV
# and CAMERA buttons, the AF/AE ring, the exposure scale, the Flash and Preferences buttons), one
# a line.
spots() {
  shot "$1" "$work/spots.png"
  local region crops=()
  for region in 30x14+20+15 60x14+56+15 70x70+125+56 280x12+10+340 40x14+61+617 80x14+201+617 \
                30x14+280+150; do
    crops+=("(" -clone 0 -crop "$region" +repage ")")
  done
  convert "$work/spots.png" -colorspace Gray "${crops[@]}" -delete 0 \
    -format "%[fx:int(100*mean)]\n" info:
}
rest_spots() { rest_brightness=$(spots "$1" | tr '\n' ' '); }

# list_open WINDOW: an option list is open: its shade (or its frame) darkens most of the bright
# places.
list_open() {
  local now darker=0 i=0 r
  now=($(spots "$1"))
  for r in $rest_brightness; do
    [ "${now[i]}" -lt $((r * 7 / 10)) ] && darker=$((darker + 1))
    i=$((i + 1))
  done
  [ $darker -ge 5 ]
}

# --- The main window's places (pixels inside the window) ------------------------------------

# The main window's title: the selected camera's number and name (which camera is selected
# after a reconnection depends on the order the cameras answer in).
MAIN_TITLE='^[0-9]+: '
# The search list.
SEARCH_START="531 266"
SEARCH_UPDATE="413 266"
# The main window: the top buttons, the shutter and the cells of the settings grid.
MAIN_LV="35 22"
MAIN_CAMERA="86 22"
MAIN_SHUTTER="251 91"
MAIN_MOVIE="68 91"
MAIN_FLASH="81 624"
MAIN_PREFERENCES="242 624"
MAIN_NEUTRAL="300 660"
declare -A CELL=(
  [shooting_mode]="53 180" [aperture]="161 184" [shutter_speed]="269 184"
  [drive_mode]="53 258" [white_balance]="161 258" [iso]="269 262"
  [picture_size]="53 410" [picture_quality]="161 410" [motion_picture]="269 410"
  [focus_mode]="53 487" [af_mode]="161 487" [photo_style]="269 487"
  [metering]="53 565")

# connect: from the search list to the main window; prints the main window's id.
connect() {
  local list main
  list=$(wait_search_list 60)
  say "search list shown" >&2
  click "$list" $SEARCH_START
  main=$(wait_window "${1:-$MAIN_TITLE}" 60)
  sleep 1
  echo "$main"
}

# --- The journeys --------------------------------------------------------------------------

journey_quit() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main
  main=$(connect)
  say "main window $main; closing it by the window manager"
  close_by_wm "$main"
  app_ends 15
}

journey_quit_from_search_list() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local list
  list=$(wait_search_list 60)
  say "search list shown, no camera connected; closing it by the window manager"
  close_by_wm "$list"
  app_ends 15
}

# The main window ($main) opens the live-view and flash windows; each is waited for.
open_live_view_and_flash() {
  click "$main" $MAIN_LV
  wait_window '^LIVE VIEW$' 20 >/dev/null
  # Live view opens centred, over the main window.
  to_front "$main"
  click "$main" $MAIN_FLASH
  wait_window "^$(title Flash)\$" 20 >/dev/null
  # So does the flash window.
  to_front "$main"
}

# three_cameras_shown: two USB and one LAN camera connected, live view and the flash window
# shown; sets main to the main window's id.
three_cameras_shown() {
  local lan=${KRV_LAN_CAMERA_ADDRS%% *}
  [ -n "$lan" ] || fail "not inside the LAN namespace"
  usb_sockets="$work/cam0.usb:$work/cam1.usb"
  start_sim --usb-socket "$work/cam0.usb" --usb-socket "$work/cam1.usb" --lan "$lan"
  start_app
  main=$(connect)
  open_live_view_and_flash
  say "live view and flash shown"
}

# replug_reconnect: camera 0 unplugged, re-plugged, found again with Update and connected again
# with Start; sets main to the main window's id.
replug_reconnect() {
  local list search
  say "unplugging camera 0"
  sim unplug 0 >/dev/null
  sleep 3
  sim replug 0 >/dev/null
  sleep 1
  main=$(wait_window "$MAIN_TITLE" 30)
  # The camera switch shows live view and the flash window again, over the main window.
  to_front "$main"
  click "$main" $MAIN_CAMERA
  list=$(wait_window '^CAMERA$' 20)
  # The camera list's Update starts a search; its end shows the search list again. The switch
  # away from the unplugged camera, when it ends only after that, hides the list (as any camera
  # switch does): the user then presses Update once more.
  click "$list" 80 217
  if ! search=$(find_window_wide '^CAMERA$' 600 "search list" 20); then
    say "no search list 20 s after Update (hidden by the camera switch?): Update again"
    click "$list" 80 217
    search=$(wait_search_list 60)
  fi
  list=$search
  sleep 1
  click "$list" $SEARCH_START
  sleep 5
  main=$(wait_window "$MAIN_TITLE" 30)
  say "reconnected as \"$(xdotool getwindowname "$main")\""
}

# replug_run: the cameras and windows of three_cameras_shown, then replug_reconnect.
replug_run() {
  three_cameras_shown
  replug_reconnect
}

journey_quit_after_replug() {
  local main
  replug_run
  # A second start while this one runs leaves at once with exit code 1.
  local first=$app second code= _
  app_log=second start_app
  second=$app
  app=$first
  for _ in $(seq $(($(stretched 10) * 10))); do
    kill -0 "$second" 2>/dev/null || { wait "$second"; code=$?; break; }
    sleep 0.1
  done
  [ "$code" = 1 ] || fail "a second start gave exit code ${code:-none (still running)}, not 1"
  say "a second start exits with 1; closing the main window by the window manager"
  close_by_wm "$main"
  app_ends 20
}

journey_stop_after_replug() {
  local main
  replug_run
  say "stopping the application with SIGTERM"
  kill -TERM "$app"
  app_ends 20
}

# start_movie_import: a movie of 4 s recorded on the main window's camera ($main) and its import
# agreed to; prints the import's progress window.
start_movie_import() {
  local ask
  say "recording a movie" >&2
  click "$main" $MAIN_MOVIE
  sleep 4
  click "$main" $MAIN_MOVIE
  # Asked whether to import it: Yes (the default button).
  ask=$(wait_window "^KARVO Zareru\$" 30)
  xdotool windowactivate --sync "$ask" 2>/dev/null
  xdotool key --clearmodifiers Return
  wait_window_wide "^KARVO Zareru\$" 650 "import progress" 10
}

# import_movie: a movie recorded on the main window's camera and imported, its progress shown
# and moving until the import ends. The program runs with hold_writes: the import cannot end
# while the progress is watched, however long the watching takes on a loaded machine (the whole
# movie is copied in about two seconds).
import_movie() {
  local progress
  # The save folder holds the movie's writes: the import waits at its first one.
  rm -f "$work/hold.held" "$work/hold.step"
  touch "$work/hold"
  progress=$(start_movie_import)
  within 30 test -e "$work/hold.held" || fail "no write of the movie was held"
  shot "$progress" "$work/progress1.png"
  # One write goes on, and the import waits again at the next: the progress moves meanwhile.
  rm -f "$work/hold.held"
  touch "$work/hold.step"
  within 30 test -e "$work/hold.held" || fail "the import did not come to its next write"
  moved() { shot "$progress" "$work/progress2.png" && differs "$work/progress1.png" "$work/progress2.png"; }
  within 10 moved || fail "the import's progress does not move"
  rm -f "$work/hold"
  window_gone "$progress" 120 || fail "the movie import did not end within 120 s"
  find "$work" -path "$work/tmp" -prune -o \( -iname '*.mov' -o -iname '*.mp4' \) -print | grep -q . ||
    fail "no movie on disk after the import"
  say "movie imported"
}

# long_run: fault 1's run. three_cameras_shown, a movie imported, the cards taken out (a release
# says so), then replug_reconnect; sets main.
long_run() {
  hold_writes=1 three_cameras_shown
  import_movie
  local camera
  for camera in 0 1 2; do sim card $camera out >/dev/null; done
  sleep 1
  click "$main" $MAIN_SHUTTER
  # The camera refuses the release: "No memory card", answered with OK.
  local message
  message=$(wait_window "^KARVO Zareru\$" 20)
  xdotool windowactivate --sync "$message" 2>/dev/null
  xdotool key --clearmodifiers Return
  window_gone "$message" 10 || fail "the no-card message did not close on OK"
  say "the cards are out; a release said so"
  replug_reconnect
}

# Closing the main window after the long run ends the program and so leaves no window; the next
# start works.
journey_quit_after_long_run() {
  local main
  long_run
  say "closing the main window by the window manager"
  close_by_wm "$main"
  app_ends 20
  # The next start is not locked out: it shows its search list and ends when that is closed.
  local list
  app_log=next start_app
  list=$(wait_search_list 60)
  say "the next start shows its search list; closing it"
  close_by_wm "$list"
  app_ends 15
}

# --- Option lists ------------------------------------------------------------------------
# The window whose lists a row tries, set before the helpers below are used:
#   pw_win      its id
#   pw_neutral  the place in it where the pointer rests between tries (no hover mark there)
#   pw_region   the part of it compared (WxH+X+Y; empty: all of it), which leaves out a live picture
#   pw_open     the command that opens the list of a place of PLACE (a click on it by default)
#   pw_shown    the command that tells whether a list is open, against the window at rest
#   pw_outside  the command that prints a place of the window outside the list of a place, which
#               takes no click itself
declare -A PLACE
pw_win= pw_neutral= pw_region= pw_open= pw_shown= pw_outside=
open_by_click() { click "$pw_win" ${PLACE[$1]}; }

# lists_of WINDOW NEUTRAL OUTSIDE [REGION]: the window's lists are tried next, opened by a click.
lists_of() {
  pw_win=$1 pw_neutral=$2 pw_outside=$3 pw_region=${4:-} pw_open=open_by_click pw_shown=popup_shown
}

# at_rest: the window in front, the pointer on its neutral place, its picture saved as rest.png
# once it is drawn (not blank) and stays the same for half a second: a window just opened on a
# loaded machine may not have drawn yet. A window with a live picture (one compared in a region)
# is taken once the program says the picture shows: until then the window still changes as the
# live view starts. What is counted is what is compared: the region.
at_rest() {
  if [ -n "$pw_region" ]; then
    within 30 app_said "live view shows a camera picture" ||
      fail "the program never said that live view shows a camera picture"
  fi
  xdotool windowactivate --sync "$pw_win" 2>/dev/null || xdotool windowraise "$pw_win"
  xdotool mousemove --window "$pw_win" $pw_neutral
  settled() {
    shot "$pw_win" "$work/rest.png"
    sleep 0.5
    shot "$pw_win" "$work/rest2.png"
    [ "$(colours "$work/rest.png" "$pw_region")" -gt 16 ] &&
      ! differs "$work/rest.png" "$work/rest2.png" "$pw_region"
  }
  within 30 settled || fail "the window did not settle to be tried"
  case $pw_shown in list_open*) rest_spots "$pw_win" ;; esac
}

# popup_shown: a list covers a good part of the compared region since rest.png (an option list
# is a hundred pixels square or more, its shade dims the rest), and it has stopped moving (a list
# still fading in is not taken for the open list). A tool tip is no list: its white box counts as
# the window at rest, leaving only its text and border, far less than a list.
popup_shown() {
  shot "$pw_win" "$work/now.png"
  convert "$work/now.png" -fuzz 3% -fill white -opaque white -fill black +opaque white \
    "$work/tips.png" && composite "$work/rest.png" "$work/now.png" "$work/tips.png" "$work/notips.png" ||
    fail "cannot take the tool tips out of a picture"
  [ "$(changed_pixels "$work/rest.png" "$work/notips.png" "$pw_region")" -gt 2500 ] || return 1
  sleep 0.3
  shot "$pw_win" "$work/now2.png"
  ! differs "$work/now.png" "$work/now2.png" "$pw_region"
}

# no_list PLACE: fails for a list that did not open (the window at rest and now saved).
no_list() {
  cp "$work/rest.png" "$out/journey_${journey}_${1}_rest.png"
  [ -f "$work/now.png" ] && cp "$work/now.png" "$out/journey_${journey}_${1}_now.png"
  fail "$1: no list opened"
}

journey_option_popups() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main
  main=$(connect)
  main_lists "$main"
  # Photo style and motion picture open windows of their own, and the drive mode a list without
  # a shade; window_popups tries those. Every other cell of the simulated camera offers a list.
  local name cells=()
  for name in "${!CELL[@]}"; do
    case $name in photo_style | motion_picture | drive_mode) ;; *) cells+=("$name") ;; esac
  done
  tries_lists "${cells[@]}"
  # A quick click on another row of the picture-quality list chooses it.
  choose_quickly picture_quality
}

# main_lists MAIN: the main window's cells are the places tried.
main_lists() {
  PLACE=()
  local name
  for name in "${!CELL[@]}"; do PLACE[$name]=${CELL[$name]}; done
  lists_of "$1" "$MAIN_NEUTRAL" main_outside
  pw_shown="list_open $1"
}

# The ways to close a list without a choice. A click outside the list lands on a place that no
# list covers and that takes no click itself: in the main window the battery mark for the cells
# of the left and middle columns, the blank left of the movie button for those of the right
# column, whose lists reach the window's top right.
escape() { xdotool key Escape; }
click_outside() { click "$pw_win" $($pw_outside "$1"); }
main_outside() {
  local x y
  read -r x y <<<"${PLACE[$1]}"
  if [ "$x" -lt 200 ]; then echo 300 22; else echo 12 130; fi
}
click_desktop() { xdotool mousemove 1275 995 click 1; }  # not --sync, as in click

# closes_unchanged PLACE HOW TEXT [open]: the place's list (opened here unless it is open
# already) closed by HOW leaves the window as it was at rest (rest.png): the value, and no hover
# mark or tool tip.
closes_unchanged() {
  if [ "${4:-}" != open ]; then
    $pw_open "$1"
    within $LIST_WAIT $pw_shown || fail "$1: the list did not open again"
  fi
  [ "$2" != escape ] || shot "$pw_win" "$work/listed.png"
  "$2" "$1"
  # After Escape the pointer still rests on the list's button. It leaves once the list is gone,
  # as a hand does: moved while the list still held the window, the button would not see it go
  # and would stay marked.
  [ "$2" != escape ] || within $LIST_WAIT list_gone || fail "$1: Escape left the list open"
  xdotool mousemove --window "$pw_win" $pw_neutral
  # Back at rest, and still so a moment later: a value written on the way shows late.
  if ! within $LIST_WAIT back_at_rest "$work/$2.png" ||
     ! { sleep 0.8 && back_at_rest "$work/$2.png"; }; then
    cp "$work/$2.png" "$out/journey_${journey}_${1}_$2.png"
    cp "$work/rest.png" "$out/journey_${journey}_${1}_rest.png"
    fail "$1: $3 left the window changed"
  fi
}

# list_gone: the window no longer looks as it did with the list open (listed.png), and it stays
# still for a moment. Not "no list shown": the pointer resting on the list's button brings up its
# tool tip, which a comparison with the rest picture takes for a list. Still: a list fading out
# under load still holds the pointer.
list_gone() {
  shot "$pw_win" "$work/gone1.png"
  [ "$(changed_pixels "$work/listed.png" "$work/gone1.png" "$pw_region")" -gt 2500 ] || return 1
  sleep 0.3
  shot "$pw_win" "$work/gone2.png"
  ! differs "$work/gone1.png" "$work/gone2.png" "$pw_region"
}

# back_at_rest FILE: the window, saved as FILE, looks as it did at rest.
back_at_rest() {
  shot "$pw_win" "$1"
  ! differs "$work/rest.png" "$1" "$pw_region"
}

# row_next X: in the open list over column X of the window (saved as open.png), the height of
# the row below the checked one, or above it at the end of the list. The checked row is drawn in
# the checked colour (amber); rows differ in height from list to list, so the next row is found
# just beside the amber run. X is left of the place clicked to open the list: the checked row's
# tool tip, which may have come up meanwhile, starts at the pointer and reaches right.
row_next() {
  local first= last= height
  checked_row() {
    shot "$pw_win" "$work/open.png"
    height=$(identify -format %h "$work/open.png")
    read -r first last < <(convert "$work/open.png" -crop 1x${height}+$1+0 +repage txt:- |
      awk -F'[ ,:]+' '/#FFBF1F|#FEBF1F|#FFC01F/ {if (f == "") f = $2; l = $2} END {print f, l}')
    [ -n "$first" ]
  }
  within $LIST_WAIT checked_row "$1" || fail "no checked row in the list over x=$1"
  local target=$((last + 15))
  [ $target -lt $((height - 30)) ] || target=$((first - 15))
  echo "$target"
}

# choose_quickly PLACE: opens the place's list and quick-clicks the row beside the checked one;
# the list closes and the place shows another value.
choose_quickly() {
  local name=$1 x y
  read -r x y <<<"${PLACE[$name]}"
  at_rest
  $pw_open "$name"
  local target
  target=$(row_next $((x - 10)))
  click "$pw_win" $((x - 10)) "$target"
  xdotool mousemove --window "$pw_win" $pw_neutral
  chosen() {
    shot "$pw_win" "$work/chosen.png"
    ! $pw_shown && differs "$work/rest.png" "$work/chosen.png" "100x60+$((x - 50))+$((y - 30))"
  }
  if ! within $LIST_WAIT chosen; then
    cp "$work/open.png" "$out/journey_${journey}_${name}_open.png"
    cp "$work/chosen.png" "$out/journey_${journey}_${name}_chosen.png"
    fail "$name: a quick click on a row chose nothing"
  fi
  say "$name: a quick click chooses"
}

# tries_lists PLACE...: each place's list opens with a click, closes on Escape, on a click outside
# and on a click on the desktop, each time leaving the window as it was at rest.
tries_lists() {
  local name
  for name in "$@"; do
    at_rest
    $pw_open "$name"
    within $LIST_WAIT $pw_shown || no_list "$name"
    closes_unchanged "$name" escape "Escape" open
    closes_unchanged "$name" click_outside "a click outside"
    closes_unchanged "$name" click_desktop "a click on the desktop"
    say "$name: Escape, a click outside and a click on the desktop close the list"
  done
}

# The drive mode's own list: the drive-mode list's row below the checked mode (a burst) opens it.
open_drive_sub() {
  local x y
  read -r x y <<<"${CELL[drive_mode]}"
  click "$pw_win" "$x" "$y"
  click "$pw_win" $((x - 10)) "$(row_next $((x - 10)))"
}

# popups_start: a camera with a flash unit connected; its main window in `main`.
popups_start() {
  usb_sockets="$work/cam0.usb"
  start_sim --profile "$(dirname "$0")/../../sim/profiles/flash.json" --usb-socket "$work/cam0.usb"
  start_app
  main=$(connect)
}

# The option lists of the other windows: the drive mode's own list in the main window and the
# flash window's, and (panel_popups) those of the photo-style window, the movie-quality window's
# filters and the live-view window's panel; two journeys, so that the halves run side by side.
journey_window_popups() {
  local main flash
  popups_start

  main_lists "$main"
  pw_shown=popup_shown
  tries_lists drive_mode
  PLACE[drive_sub]=${CELL[drive_mode]}
  pw_open=open_drive_sub
  tries_lists drive_sub
  choose_quickly drive_sub

  click "$main" $MAIN_FLASH
  flash=$(wait_window "^$(title Flash)\$" 20)
  wait_drawn "$flash"
  PLACE=([firing_mode]="54 41" [flash_mode]="161 41" [flash_synchro]="268 41"
         [auto_exposure]="54 118")
  lists_of "$flash" "240 97" flash_outside
  tries_lists firing_mode flash_mode flash_synchro auto_exposure
  choose_quickly firing_mode
  close_by_wm "$flash"
}

journey_panel_popups() {
  local main style quality filter lv
  popups_start

  click "$main" ${CELL[photo_style]}
  style=$(wait_window "^$(title "Photo Style")\$" 20)
  wait_drawn "$style"
  PLACE=([style]="164 62")
  lists_of "$style" "8 520" style_outside
  tries_lists style
  choose_quickly style
  xdotool key Escape
  window_gone "$style" 10 || fail "Escape did not close the photo-style window"

  click "$main" ${CELL[motion_picture]}
  quality=$(wait_window "^$(title "Motion Picture Quality")\$" 20)
  wait_drawn "$quality"
  click "$quality" 543 26
  filter=$(wait_window "^$(title "Filter condition")\$" 20)
  wait_drawn "$filter"
  PLACE=([frame_rate]="230 59" [resolution]="230 93" [codec]="230 129")
  lists_of "$filter" "40 18" filter_outside
  tries_lists frame_rate resolution codec
  choose_quickly frame_rate
  xdotool key Escape
  window_gone "$filter" 10 || fail "Escape did not close the filter window"
  xdotool key Escape
  window_gone "$quality" 10 || fail "Escape did not close the movie-quality window"

  click "$main" $MAIN_LV
  lv=$(wait_window '^LIVE VIEW$' 20)
  PLACE=([image_quality]="1057 465" [preview]="1078 526")
  lists_of "$lv" "1000 620" lv_outside 210x669+893+0
  tries_lists image_quality preview
  choose_quickly image_quality

  # The grid's and the guide lines' settings open beside the panel once their tools are on, and
  # close as the lists do; the overlay's (opened by its tool, with no picture yet) on Escape.
  click "$lv" 979 160
  click "$lv" 979 188
  PLACE=([grid]="1082 160" [guide_lines]="1082 188")
  tries_lists grid guide_lines
  at_rest
  click "$lv" 979 216
  within $LIST_WAIT popup_shown || no_list overlay
  closes_unchanged overlay escape "Escape" open
  say "overlay: Escape closes its settings"
}
flash_outside() { if [ "${PLACE[$1]%% *}" -lt 100 ]; then echo 240 97; else echo 30 174; fi; }
style_outside() { echo 8 520; }
filter_outside() { echo 40 18; }
lv_outside() { echo 930 325; }

journey_one_press() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main
  main=$(connect)
  local i files objects
  for i in 1 2 3; do
    sim af 0 face >/dev/null
    sleep 1
    files=$(find "$work" -path "$work/tmp" -prune -o -type f \( -iname '*.jpg' -o -iname '*.rw2' -o -iname '*.raw' \) -print | wc -l)
    objects=$(sim objects 0 | grep -vcE '^(ok|error)')
    click "$main" $MAIN_SHUTTER
    sleep 4
    local files2 objects2
    files2=$(find "$work" -path "$work/tmp" -prune -o -type f \( -iname '*.jpg' -o -iname '*.rw2' -o -iname '*.raw' \) -print | wc -l)
    objects2=$(sim objects 0 | grep -vcE '^(ok|error)')
    [ $((objects2 - objects)) -eq 1 ] || fail "press $i: $((objects2 - objects)) new objects on the camera"
    [ $((files2 - files)) -ge 1 ] || fail "press $i: no new file on disk"
    say "press $i: one new object, $((files2 - files)) new file(s)"
  done
}

journey_dial_m() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main
  main=$(connect)
  sim set 0 0x02000082 3 >/dev/null
  sleep 1.5
  local name
  for name in shutter_speed aperture; do
    xdotool mousemove --window "$main" $MAIN_NEUTRAL
    sleep 0.6
    rest_spots "$main"
    click "$main" ${CELL[$name]}
    within $LIST_WAIT list_open "$main" || fail "$name: no list in M"
    xdotool key Escape
    sleep 0.5
    say "$name opens its list in M"
  done
}

# list_over WINDOW X Y: the open list's frame (its border of #c6c6c6) spans the whole button of
# 107 x 77 at (X, Y): a border line across the button's width at or above its top, and one at or
# below its bottom; and it stands at the button's place: its top at the button's top, or, lifted
# for want of room below, its bottom at the window's. The window is saved as over.png.
list_over() {
  local height lines top bottom
  shot "$1" "$work/over.png"
  height=$(identify -format %h "$work/over.png")
  lines=$(convert "$work/over.png" -crop "107x${height}+$2+0" +repage -fuzz 5% -fill white \
            -opaque "#c6c6c6" -fill black +opaque white -scale "1x${height}!" -depth 8 txt:- |
          awk -F'[,:() ]+' 'NR > 1 && $3 >= 250 {print $2}')
  top=$(echo "$lines" | head -n 1)
  bottom=$(echo "$lines" | tail -n 1)
  [ -n "$top" ] && [ "$top" -le "$3" ] && [ "$bottom" -ge $(($3 + 76)) ] &&
    { [ "$top" -ge $(($3 - 4)) ] || [ "$bottom" -ge $((height - 4)) ]; }
}

journey_list_places() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main name place x y
  main=$(connect)
  # The cells' buttons: White Balance in the first grid's second row, middle column; Metering
  # in the second grid's third row, left column.
  for place in "white_balance 108 221" "metering 0 528"; do
    read -r name x y <<<"$place"
    xdotool mousemove --window "$main" $MAIN_NEUTRAL
    sleep 0.6
    rest_spots "$main"
    click "$main" ${CELL[$name]}
    within $LIST_WAIT list_open "$main" || fail "$name: no list"
    if ! within $LIST_WAIT list_over "$main" "$x" "$y"; then
      cp "$work/over.png" "$out/journey_${journey}_${name}_failed.png"
      fail "$name: the list does not stand over its button"
    fi
    cp "$work/over.png" "$out/journey_${journey}_${name}.png"
    xdotool key Escape
    sleep 0.5
    say "$name: the list opens over its button"
  done
}

journey_preview() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main preview
  main=$(connect)
  click "$main" $MAIN_SHUTTER
  preview=$(wait_window "^$(title Preview)" 30)
  sleep 3
  shot "$preview" "$work/preview.png"
  cp "$work/preview.png" "$out/journey_${journey}.png"
  # A picture has many colours; an empty preview area is a plain grey.
  local colours
  colours=$(convert "$work/preview.png" -gravity center -crop 50%x50%+0+0 +repage -format %k info:)
  [ "$colours" -ge 200 ] || fail "the preview shows $colours colours, no picture"
  say "the preview shows a picture ($colours colours)"
}

# framed WINDOW FILE: the window with the window manager's frame (its title bar).
framed() {
  import -frame -window "$1" "$2" 2>/dev/null || shot "$1" "$2"
}

journey_screens() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main flash prefs
  main=$(connect)
  xdotool mousemove --window "$main" $MAIN_NEUTRAL
  sleep 0.5
  framed "$main" "$out/journey_screens_${lang}_main.png"
  click "$main" $MAIN_FLASH
  flash=$(wait_window "^$(title Flash)\$" 20)
  sleep 1
  framed "$flash" "$out/journey_screens_${lang}_flash.png"
  # The flash window opens over the main window.
  to_front "$main"
  click "$main" $MAIN_PREFERENCES
  prefs=$(wait_window "^$(title Preference)\$" 20)
  sleep 1
  framed "$prefs" "$out/journey_screens_${lang}_preferences.png"
  say "saved $out/journey_screens_${lang}_{main,flash,preferences}.png"
}

journey_titles() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  local main flash prefs w name joiner
  joiner=$(printf '\xe2\x81\xa0')
  for lang in ja zh; do
    # Each language from fresh settings: the windows left open by the last run would open by
    # themselves.
    rm -rf "$work/config"
    app_log=app_$lang start_app
    main=$(connect)
    click "$main" $MAIN_FLASH
    flash=$(wait_window "^$(title Flash)\$" 20)
    say "the flash window found by its title: $(xdotool getwindowname "$flash")"
    # The flash window opens over the main window.
    to_front "$main"
    click "$main" $MAIN_PREFERENCES
    prefs=$(wait_window "^$(title Preference)\$" 20)
    say "the preferences found by their title: $(xprop -id "$prefs" _NET_WM_NAME)"
    for w in $(xdotool search --onlyvisible --pid "$app" --name . 2>/dev/null); do
      name=$(xprop -id "$w" _NET_WM_NAME 2>/dev/null)
      case $name in *"$joiner"*) fail "a window title with a word joiner: $name" ;; esac
    done
    # The preferences are modal over the main window: closed first.
    close_by_wm "$prefs"
    window_gone "$prefs" 10 || fail "the preferences did not close"
    close_by_wm "$main"
    app_ends 15
  done
}

# shown_windows: the titles of the shown windows, one a line.
shown_windows() {
  local w
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do xdotool getwindowname "$w"; done
}

# lv_and_flash_shown WHEN: the live-view and flash windows are still shown.
lv_and_flash_shown() {
  local shown
  shown=$(shown_windows)
  grep -qx 'LIVE VIEW' <<<"$shown" && grep -qx "$(title Flash)" <<<"$shown" ||
    fail "$1: live view or flash no longer shown (shown: $(tr '\n' ',' <<<"$shown"))"
}

# centred WINDOW WHAT: the window's middle lies near the middle of the screen (the window
# manager's frame moves it by a few pixels).
centred() {
  local cx cy sw sh
  IFS=x read -r sw sh <<<"$screen_size"
  read -r cx cy < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4}
    /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
    END {print int(x + w / 2), int(y + h / 2)}')
  [ $((cx - sw / 2)) -ge -40 ] && [ $((cx - sw / 2)) -le 40 ] && [ $((cy - sh / 2)) -ge -40 ] &&
    [ $((cy - sh / 2)) -le 40 ] || fail "$2 is not centred: its middle at $cx,$cy"
}

# Three USB cameras, live view and flash shown; the camera they show is unplugged: another takes
# its place with the windows still open; re-plugged, the camera list's Update opens the search
# list in the middle of the screen, and Start connects it again, the windows still open.
journey_unplug_shown_camera() {
  usb_sockets="$work/cam0.usb:$work/cam1.usb:$work/cam2.usb"
  start_sim --usb-socket "$work/cam0.usb" --usb-socket "$work/cam1.usb" \
    --usb-socket "$work/cam2.usb"
  start_app
  main=$(connect)
  open_live_view_and_flash
  sleep 2
  # The simulator names its cameras apart by a suffix of their number (none for the first).
  local shown cam=0 _
  shown=$(xdotool getwindowname "$main")
  [[ $shown =~ -([0-9]+)$ ]] && cam=${BASH_REMATCH[1]}
  say "unplugging camera $cam, which \"$shown\" shows"
  # The loss is told at once, not after the lost camera's commands wait out their limits (about
  # 21 s of library time): another camera takes its place well before that. The journey runs
  # at the library's own time (no time scale), so that the bound tells the two apart.
  local unplugged=$SECONDS
  sim unplug "$cam" >/dev/null
  for _ in $(seq 150); do
    [ "$(xdotool getwindowname "$main" 2>/dev/null)" != "$shown" ] && break
    sleep 0.2
  done
  local now took=$((SECONDS - unplugged)) bound=$((10 / ${KRVPTPIF_TIME_SCALE:-1}))
  now=$(xdotool getwindowname "$main" 2>/dev/null)
  [ "$now" != "$shown" ] || fail "the main window still shows the unplugged camera after 30 s"
  [ $took -le $((bound + 1)) ] ||
    fail "another camera took the lost one's place only after $took s (the loss waited for the commands' limits)"
  say "the main window shows \"$now\" after $took s"
  lv_and_flash_shown "after the unplug"
  sleep 3
  lv_and_flash_shown "3 s after the unplug"
  sim replug "$cam" >/dev/null
  sleep 1
  local list search
  click "$main" $MAIN_CAMERA
  list=$(wait_window '^CAMERA$' 20)
  click "$list" 80 217
  search=$(wait_search_list 60)
  sleep 1
  centred "$search" "the search list after Update"
  say "the search list opens centred"
  click "$search" $SEARCH_START
  sleep 5
  main=$(wait_window "$MAIN_TITLE" 30)
  lv_and_flash_shown "after the camera was connected again"
  say "connected again as \"$(xdotool getwindowname "$main")\", live view and flash shown"
}

# --- Window places and the session's end ------------------------------------------------------

# frame_box WINDOW: the window with its frame as "left top right bottom" on the screen.
frame_box() {
  local x y w h l=0 r=0 t=0 b=0 extents
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4}
    /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
  [ -n "$extents" ] && read -r l r t b <<<"$extents"
  echo $((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))
}

# on_screen WINDOW WHAT: the window, frame and all, lies wholly on the screen.
on_screen() {
  local left top right bottom sw sh
  read -r left top right bottom < <(frame_box "$1")
  IFS=x read -r sw sh <<<"$screen_size"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "$sw" ] && [ "$bottom" -le "$sh" ] ||
    fail "$2 is not wholly on the ${screen_size} screen: from $left,$top to $right,$bottom"
  say "$2 lies on the screen: from $left,$top to $right,$bottom"
}

# maximised WINDOW: the window manager shows the window maximised.
maximised() {
  local state
  state=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)
  [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

# maximise WINDOW: a double click on its title bar, as a user maximises a window.
maximise() {
  local x y top
  read -r x y < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4}
    /Absolute upper-left Y/ {y = $4} END {print x, y}')
  top=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | cut -d, -f3 | tr -d ' ')
  xdotool windowactivate --sync "$1" 2>/dev/null
  xdotool mousemove --sync $((x + 200)) $((y - ${top:-20} / 2)) click --repeat 2 --delay 100 1
  within 10 maximised "$1" || fail "the window did not maximise on a double click on its title"
}

# stored_windows LINE...: the program's settings as an earlier run left them, a key=value a line.
# The window lists hold a value a window: main, flash, live view, camera list, preview,
# preferences.
stored_windows() {
  mkdir -p "$work/config/(KARVOTether x64)"
  { echo "[General]"; printf '%s\n' "$@"; } >"$work/config/(KARVOTether x64)/KARVOTether.ini"
}

# stored KEY: the application's stored list KEY (window states: one value per window).
stored() {
  grep -h "^$1=" "$work"/config/*/*.ini "$work"/config/*.ini 2>/dev/null | head -n 1
}

# restart_connected: the application ended; it starts again and connects; sets main.
restart_connected() {
  app_log=next start_app
  main=$(connect)
}

# live view shown, then the program stopped as a desktop logout or a service stop does.
journey_stop_closes_session() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main
  main=$(connect)
  click "$main" $MAIN_LV
  wait_window '^LIVE VIEW$' 20 >/dev/null
  say "live view shown; stopping the application with SIGTERM"
  kill -TERM "$app"
  app_ends 20
  sim history 0 0x1003 | grep -q '0x1003' ||
    fail "the camera never saw its session closed (CloseSession)"
  say "the camera saw CloseSession"
  restart_connected
  wait_window '^LIVE VIEW$' 20 >/dev/null
  say "the next start shows live view again"
  close_by_wm "$main"
  app_ends 20
}

# framed_on_screen WINDOW: the window, frame and all, lies wholly on the screen (as on_screen,
# but only answers).
framed_on_screen() {
  local left top right bottom sw sh
  read -r left top right bottom < <(frame_box "$1")
  IFS=x read -r sw sh <<<"$screen_size"
  [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ "$right" -le "$sw" ] && [ "$bottom" -le "$sh" ]
}

journey_maximised_live_view() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main lv run
  main=$(connect)
  click "$main" $MAIN_LV
  lv=$(wait_window '^LIVE VIEW$' 20)
  sleep 1
  maximise "$lv"
  # Maximised before the window manager's frame of its first show was known, it is re-sized
  # once it is.
  within 10 framed_on_screen "$lv"
  on_screen "$lv" "live view maximised"
  say "live view maximised; quitting"
  close_by_wm "$main"
  app_ends 20
  for run in 2 3; do
    restart_connected
    lv=$(wait_window '^LIVE VIEW$' 20)
    within 10 maximised "$lv" || fail "start $run: live view came back as a plain window"
    # Maximised with its frame inside the screen: its foot (the panel's end, AF OFF) on it. The
    # window manager may frame it some moments after it shows.
    within 10 framed_on_screen "$lv"
    on_screen "$lv" "start $run: live view maximised"
    import -window root "$out/journey_${journey}_start$run.png" 2>/dev/null
    say "start $run: live view comes back maximised (the screen saved under $out)"
    close_by_wm "$main"
    app_ends 20
  done
}
journey_maximised_live_view_small() { journey_maximised_live_view; }
journey_maximised_live_view_scaled() { journey_maximised_live_view; }

# fold_by_its_bar: a click on the fold bar at the main window's ($main) foot folds it.
fold_by_its_bar() {
  local w h
  read -r w h < <(logical_size "$main")
  click "$main" 161 $((h - 9))
  folded() { [ "$(logical_size "$main" | cut -d' ' -f2)" = 163 ]; }
  within 10 folded || fail "the fold bar at the main window's foot did not fold it"
}

# The main window left folded low on the screen (stored so: folded, its top 300 down a 600-line
# screen) and unfolded by its fold bar: it moves up as it grows, wholly on the screen; the fold
# bar at its foot, scrolled into view, folds it again.
# A window manager that frames the windows only seconds after the program showed them (that of
# a loaded machine, or one started after the program): the main window, which the program fitted
# unframed to the 1024x600 screen, is fitted again once framed, and lies wholly on the screen.
journey_late_window_manager() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  stop_wm
  start_app
  local main
  main=$(connect)
  # The program fits a window that no frame came to 1.5 s after its show; the window manager
  # comes after that.
  sleep 2
  start_wm || fail "the window manager did not come up"
  say "the window manager frames the windows now"
  framed_by_wm() { xprop -id "$main" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "= "; }
  within 10 framed_by_wm || fail "the window manager did not frame the main window"
  # Fitted again some moments after the frame came.
  fitted() {
    local l t r b sw sh
    read -r l t r b < <(frame_box "$main")
    IFS=x read -r sw sh <<<"$screen_size"
    [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le "$sw" ] && [ "$b" -le "$sh" ]
  }
  within 10 fitted
  on_screen "$main" "the main window, framed late"
  import -window root "$out/journey_${journey}.png" 2>/dev/null
  say "the screen saved as $out/journey_${journey}.png"
}

journey_unfold_low() {
  stored_windows \
    "WindowSize=1" \
    "winStateX=300, 0, 0, 0, 0, 0" \
    "winStateY=300, 0, 0, 0, 0, 0" \
    "winStateWidth=323, 0, 0, 0, 0, 0" \
    "winStateHeight=163, 0, 0, 0, 0, 0" \
    "winStateMaximised=0, 0, 0, 0, 0, 0" \
    "winStateVisible=0, 0, 0, 0, 0, 0"
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main w h top
  main=$(connect)
  read -r w h < <(logical_size "$main")
  [ "$h" = 163 ] || fail "the main window is $h high, not folded"
  read -r _ top _ _ < <(frame_box "$main")
  [ "$top" -ge $((250 * ui_scale / 100)) ] || fail "the folded main window stands at $top, not low"
  on_screen "$main" "the folded main window"
  click "$main" 161 154
  # Unfolded to its content's height, or as high as the screen offers.
  unfolded() {
    local l t r b sh=${screen_size#*x}
    read -r l t r b < <(frame_box "$main")
    [ "$(logical_size "$main" | cut -d' ' -f2)" = 669 ] || [ $((b - t)) -ge "$sh" ]
  }
  within 10 unfolded || fail "the fold bar did not unfold the main window"
  on_screen "$main" "the unfolded main window"
  framed "$main" "$out/journey_${journey}_main.png"
  import -window root "$out/journey_${journey}.png" 2>/dev/null
  say "the screen saved as $out/journey_${journey}.png"
  scroll_down "$main" 140 20
  fold_by_its_bar
  say "the fold bar at its foot folds it again"
  close_by_wm "$main"
  app_ends 20
}

# all_windows_on_screen [again]: the live-view, camera-list, flash, preview and preferences
# windows, each checked on the screen: opened from the connected main window ($main) the first
# time (nothing stored: those of the user's size centred as well), or, again, as they come back
# by themselves at the next start (the preview with the next picture; the preferences, which hold
# the main window while open, were closed before the quit).
all_windows_on_screen() {
  local again=${1:-} w
  on_screen "$main" "the main window"
  [ -n "$again" ] || click "$main" $MAIN_LV
  w=$(wait_window '^LIVE VIEW$' 20)
  on_screen "$w" "live view"
  [ -n "$again" ] || centred "$w" "live view"
  # Live view (and, again, the windows that came back with it) lies over the main window.
  to_front "$main"
  [ -n "$again" ] || click "$main" $MAIN_CAMERA
  w=$(wait_window_wide '^CAMERA$' 323 "camera list" 20)
  on_screen "$w" "the camera list"
  [ -n "$again" ] || centred "$w" "the camera list"
  # The camera list opens centred, over the main window.
  to_front "$main"
  [ -n "$again" ] || click "$main" $MAIN_FLASH
  on_screen "$(wait_window "^$(title Flash)\$" 20)" "the flash window"
  # So does the flash window.
  to_front "$main"
  click "$main" $MAIN_SHUTTER
  w=$(wait_window "^$(title Preview)" 30)
  wait_drawn "$w"
  on_screen "$w" "the preview"
  if [ -z "$again" ]; then
    clear_of "$w" "$main" "the preview"
    import -window root "$out/journey_${journey}.png" 2>/dev/null
    say "the screen with the preview saved as $out/journey_${journey}.png"
    click "$main" $MAIN_PREFERENCES
    prefs=$(wait_window "^$(title Preference)\$" 20)
    on_screen "$prefs" "the preferences"
  fi
}

# close_preferences: the preferences ($prefs) closed by the window manager.
close_preferences() {
  close_by_wm "$prefs"
  window_gone "$prefs" 10 || fail "the preferences did not close"
}

journey_windows_on_screen() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  on_screen "$(wait_search_list 60)" "the search list"
  local main prefs
  main=$(connect)
  all_windows_on_screen
  say "quitting and starting again"
  close_preferences
  close_by_wm "$main"
  app_ends 20
  restart_connected
  all_windows_on_screen again
  close_by_wm "$main"
  app_ends 20
}

# row_check ROW: the colour at the check of the search list's row ROW (1 the first) in the
# picture $work/list.png, as "checked", "unchecked" or "none" (no row there).
row_check() {
  local y=$((48 + 33 * ($1 - 1))) colour
  colour=$(convert "$work/list.png" -format "%[hex:u.p{30,$y}]" info: 2>/dev/null)
  case $colour in
    FF[9A-F]?[0-4]? | FFBF1F*) echo checked ;;
    *) convert "$work/list.png" -crop "21x21+20+$((y - 10))" +repage -format "%[fx:int(100*maxima)]" info: |
         { read -r peak; [ "${peak:-0}" -gt 30 ] && echo unchecked || echo none; } ;;
  esac
}

# two_rows: the search list ($list) shows two rows.
two_rows() { shot "$list" "$work/list.png" && [ "$(row_check 2)" != none ]; }

# asking: a password dialog or a box of the program is shown (titled as the connect window,
# which is 400 wide).
asking() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$(title 'KARVO Zareru')\$" 2>/dev/null); do
    [ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $2}')" = 400 ] || return 0
  done
  return 1
}
connected_or_asking() { asking || xdotool search --onlyvisible --name "$MAIN_TITLE" >/dev/null 2>&1; }
shown_titles() {
  xdotool search --onlyvisible --name . 2>/dev/null | while read -r w; do
    xdotool getwindowname "$w"; done | tr '\n' ','
}

journey_pin_choice() {
  local addrs=(${KRV_LAN_CAMERA_ADDRS:-}) main list first second
  [ ${#addrs[@]} -ge 2 ] || fail "two camera addresses needed (run inside the LAN namespace)"
  usb_sockets=""
  start_sim --lan "${addrs[0]}" --secure
  start_app
  main=$(connect)
  say "the camera connected and its certificate pinned; quitting"
  close_by_wm "$main"
  app_ends 20
  # The other host: the camera's profile (serial, MAC) under its own name and certificate.
  sed 's/"friendlyName": *"[^"]*"/"friendlyName": "KV-S1 "/' \
    "$(dirname "$0")/../../sim/profiles/default.json" >"$work/other.json"
  grep -q '"KV-S1 "' "$work/other.json" || fail "no profile for the other host"
  setpriv --pdeathsig KILL "$bin/karvo-camsim" --profile "$work/other.json" --lan "${addrs[1]}" \
    --secure </dev/null >"$work/other.log" 2>&1 &
  pids+=($!)
  within 10 grep -q ' ready$' "$work/other.log" || fail "the other host did not get ready"
  app_log=next start_app
  list=$(wait_search_list 60)
  within 30 two_rows || fail "the search list shows no second row"
  cp "$work/list.png" "$out/journey_${journey}.png"
  first=$(row_check 1) second=$(row_check 2)
  say "search list rows: $first, $second (saved as $out/journey_${journey}.png)"
  [ "$first $second" = "checked unchecked" ] || [ "$first $second" = "unchecked checked" ] ||
    fail "rows $first and $second: only the camera's row is to be checked"
  click "$list" $SEARCH_START
  within 60 connected_or_asking || fail "no main window within 60 s after Start"
  ! asking || fail "a dialog or box came after Start (windows: $(shown_titles))"
  main=$(wait_window "$MAIN_TITLE" 5)
  ! within 5 asking || fail "a dialog or box came after the connection (windows: $(shown_titles))"
  say "the camera alone connected, nothing asked"
  close_by_wm "$main"
  app_ends 20
}

# password_dialog: prints the id of the shown password dialog (titled as the connect window,
# which is 400 wide); returns 1 while none is shown.
password_dialog() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$(title 'KARVO Zareru')\$" 2>/dev/null); do
    if [ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $2}')" != 400 ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# The password dialog: its field, and OK (right-aligned in its button row, beside Cancel).
PASSWORD_FIELD="238 101"
PASSWORD_OK="328 190"

# client_origin WINDOW: where the window's own area begins on the screen.
client_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    END {print x, y}'
}

# search_list_shown: the search list is on the screen now.
search_list_shown() {
  local id width=$((600 * ui_scale / 100))
  for id in $(xdotool search --onlyvisible --name '^CAMERA$' 2>/dev/null); do
    [ "$(xwininfo -id "$id" 2>/dev/null | awk '/Width:/ {print $2}')" = "$width" ] && return 0
  done
  return 1
}

# count_lines TEXT: how many lines of the program's log hold TEXT.
count_lines() { grep -cF "$1" "$work/app.log"; }

# searches_answered: every search the program started has ended and the main object has
# answered its end (shown its list or left it out).
searches_answered() {
  [ "$(count_lines 'search started')" -eq \
    $(($(count_lines 'search list shown') + $(count_lines 'search list left out'))) ]
}

journey_update_during_pairing() {
  local addrs=(${KRV_LAN_CAMERA_ADDRS:-}) list dialog main x y lx ly ux uy before
  [ ${#addrs[@]} -ge 1 ] || fail "a camera address needed (run inside the LAN namespace)"
  # The PC's side with several addresses, as Wi-Fi, Ethernet and bridges give it: the library
  # searches from each, and its discovery ends only when the last of those searches has.
  [ -n "${KRV_LAN_EXTRA_LOCAL_ADDRS:-}" ] ||
    fail "several local addresses needed (KRV_LAN_MORE_LOCAL_ADDRS)"
  usb_sockets=""
  start_sim --lan "${addrs[0]}" --secure
  sim password 0 Secret123 >/dev/null
  start_app
  list=$(wait_search_list 60)
  click "$list" $SEARCH_START
  within 60 password_dialog >/dev/null || fail "no password dialog within 60 s after Start"
  dialog=$(password_dialog)
  wait_drawn "$dialog"
  say "the password dialog waits over the search list"
  # A press that misses OK by 20 px below its lower edge. Where the dialog stands over the list,
  # that is the list's Update: the press lands there, the dialog not raised first.
  read -r x y < <(client_origin "$dialog")
  read -r lx ly < <(client_origin "$list")
  read -r ux uy <<<"$SEARCH_UPDATE"
  local px=$((x + ${PASSWORD_OK% *})) py=$((y + ${PASSWORD_OK#* } + 13 + 20))
  [ $((px - lx - ux)) -ge -50 ] && [ $((px - lx - ux)) -le 50 ] &&
    [ $((py - ly - uy)) -ge -15 ] && [ $((py - ly - uy)) -le 15 ] ||
    fail "the press below OK ($px,$py) is not on the list's Update ($((lx + ux)),$((ly + uy)))"
  import -window root "$out/journey_${journey}_dialog.png" 2>/dev/null
  xdotool mousemove "$px" "$py" click 1
  say "a press just below OK, on the list's Update"
  # The user brings the dialog forward by its title (whatever else came up over it), types the
  # password into its field and presses OK.
  read -r x y _ < <(frame_box "$dialog")
  xdotool mousemove $((x + 30)) $((y + 8)) click 1
  click "$dialog" $PASSWORD_FIELD
  xdotool type --delay 50 Secret123
  click "$dialog" $PASSWORD_OK
  main=$(wait_window "$MAIN_TITLE" 60)
  say "the camera connected: main window \"$(xdotool getwindowname "$main")\""
  # Every search the program ran has ended and had its answer: none leaves a list over the
  # connected main window.
  within 60 searches_answered ||
    fail "a search still runs 60 s after the connection ($(count_lines 'search started') started)"
  if [ "$(count_lines 'search list shown')" -ne 1 ] || search_list_shown; then
    fail "a search list came up over the connected main window"
  fi
  # The dialog held the list back: the press below OK started no search.
  [ "$(count_lines 'search started')" -eq 1 ] ||
    fail "the press below OK started a search while the password dialog waited"
  import -window root "$out/journey_${journey}.png" 2>/dev/null
  say "no search list over the main window (the screen saved as $out/journey_${journey}.png)"
  # The session works: a release makes a picture on the camera.
  before=$(camera_objects)
  click "$main" $MAIN_SHUTTER
  within 30 eval '[ "$(camera_objects)" -gt "$before" ]' || fail "the release made no picture"
  say "a release: a picture on the camera"
  close_by_wm "$main"
  app_ends 20
}

# A press on a shown tool tip reaches the control under it: the pointer rests near the top of the
# drive-mode cell until the cell's tip shows below it, then moves down onto the tip, over the
# cell's middle, and clicks there; the drive list opens. A slow press clicks: each button of the
# flash window's group rows, held for over a second, opens its list or slider.
journey_tips_and_slow_presses() {
  local main flash x y
  popups_start
  PLACE=() && lists_of "$main" "$MAIN_NEUTRAL" main_outside && at_rest
  read -r x y <<<"${CELL[drive_mode]}"
  xdotool mousemove --sync --window "$main" $((x - 10)) $((y - 28))
  sleep 0.2
  shot "$main" "$work/hover.png"
  tip_up() { shot "$main" "$work/tip.png"; differs "$work/hover.png" "$work/tip.png"; }
  within 10 tip_up || fail "drive mode: no tool tip while the pointer rests on the cell"
  xdotool mousemove --sync --window "$main" "$x" "$y" click 1
  opened_since() { shot "$pw_win" "$work/now.png"; [ "$(changed_pixels "$1" "$work/now.png")" -gt 2500 ]; }
  if ! within $LIST_WAIT opened_since "$work/tip.png"; then
    cp "$work/tip.png" "$out/journey_${journey}_drive_mode_tip.png"
    fail "drive mode: a press on the cell's shown tool tip opened no list"
  fi
  say "drive mode: a press on the shown tool tip opens the list"
  xdotool key Escape
  xdotool mousemove --window "$main" $MAIN_NEUTRAL
  within $LIST_WAIT back_at_rest "$work/closed.png" || fail "drive mode: Escape left the list open"

  click "$main" $MAIN_FLASH
  flash=$(wait_window "^$(title Flash)\$" 20)
  sleep 1
  # Wireless on: the group rows show (the window grows to its full height).
  click "$flash" 161 251
  full() { [ "$(xwininfo -id "$flash" | awk '/Height:/ {print $2}')" = 696 ]; }
  within 10 full || fail "the flash window did not grow with wireless on"
  sleep 1
  pw_win=$flash
  # Between presses the pointer waits on a place that takes no click: resting on a button that
  # it pressed, it would bring up the button's tip once the list is gone.
  xdotool mousemove --sync --window "$flash" 240 97
  sleep 0.5
  shot "$flash" "$work/flash_rest.png"
  for y in 397 474 551 628; do
    for x in 54 161 268; do
      xdotool mousemove --sync --window "$flash" "$x" "$y"
      sleep 0.3
      shot "$flash" "$work/before.png"
      xdotool mousedown 1 sleep 1.2 mouseup 1
      if ! within $LIST_WAIT opened_since "$work/before.png"; then
        cp "$work/before.png" "$out/journey_${journey}_flash_${x}_${y}.png"
        fail "flash window: a slow press at $x,$y opened nothing"
      fi
      xdotool key Escape
      xdotool mousemove --window "$flash" 240 97
      back() { shot "$flash" "$work/now.png"; ! differs "$work/flash_rest.png" "$work/now.png"; }
      within $LIST_WAIT back || fail "flash window: Escape left the list at $x,$y open"
    done
    say "flash window: a slow press on each button of the row at y $y opens its list"
  done
  close_by_wm "$flash"
}

# wait_drawn WINDOW: the window has drawn (not a blank or plain area) and stays still for half a
# second: a window just shown on a loaded machine may not have drawn yet.
# A capture that fails meanwhile is tried again: a window just shown is fitted to the screen with
# its frame, and a capture while it changes size fails.
wait_drawn() {
  drawn() {
    capture "$1" "$work/drawn1.png" || return 1
    sleep 0.5
    capture "$1" "$work/drawn2.png" || return 1
    [ "$(identify -format %k "$work/drawn1.png")" -gt 16 ] &&
      ! differs "$work/drawn1.png" "$work/drawn2.png"
  }
  within 30 drawn "$1" || fail "window $1 was not drawn within 30 s"
}

# clear_of WINDOW OTHER WHAT: the window, frame and all, covers no part of the other window.
clear_of() {
  local l t r b ol ot or ob
  read -r l t r b < <(frame_box "$1")
  read -r ol ot or ob < <(frame_box "$2")
  [ "$r" -le "$ol" ] || [ "$l" -ge "$or" ] || [ "$b" -le "$ot" ] || [ "$t" -ge "$ob" ] ||
    fail "$3 ($l,$t to $r,$b) covers the main window ($ol,$ot to $or,$ob)"
  say "$3 lies clear of the main window: from $l,$t to $r,$b"
}

# camera_objects: how many objects the camera holds.
camera_objects() { sim objects 0 | grep -vcE '^(ok|error)'; }

# release_twice_clear_of_main: two shutter clicks on the main window, each making a picture on
# the camera; the preview they open lies on the screen and clear of the main window (the screen
# saved under OUT_DIR for a look by eye).
release_twice_clear_of_main() {
  local release before preview
  for release in 1 2; do
    before=$(camera_objects)
    click "$main" $MAIN_SHUTTER
    # A picture reaches the camera some seconds after the release, more on a loaded machine.
    within 30 eval '[ "$(camera_objects)" -gt "$before" ]' ||
      fail "release $release made no picture on the camera"
    say "release $release: a picture on the camera"
    if [ $release = 1 ]; then
      preview=$(wait_window "^$(title Preview)" 30)
      wait_drawn "$preview"
    fi
  done
  wait_drawn "$preview"
  on_screen "$preview" "the preview"
  clear_of "$preview" "$main" "the preview"
  import -window root "$out/journey_${journey}.png" 2>/dev/null
  say "the screen saved as $out/journey_${journey}.png"
}

# Two releases as a user makes them: the shutter, the preview opening with the picture, the
# shutter again where it is, no window brought forward. Each makes a picture on the camera. The
# main window and the preview are saved under OUT_DIR for a look by eye.
journey_release_twice() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main left top right bottom
  main=$(connect)
  # Its content fixes its height: on a screen lower than that it stands at the top, its top row
  # (the shutter) on the screen.
  read -r left top right bottom < <(frame_box "$main")
  if [ $((bottom - top)) -le "${screen_size#*x}" ]; then
    on_screen "$main" "the main window"
  else
    [ "$left" -ge 0 ] && [ "$top" -eq 0 ] && [ "$right" -le "${screen_size%x*}" ] ||
      fail "the main window does not stand at the screen's top: from $left,$top to $right,$bottom"
  fi
  release_twice_clear_of_main
}
journey_release_twice_laptop() { journey_release_twice; }

# logical_size WINDOW: its width and height in the program's units (the screen's pixels at the
# program's scale).
logical_size() {
  xwininfo -id "$1" | awk -v s="$ui_scale" '/Width:/ {w = $2} /Height:/ {h = $2}
    END {print int(w * 100 / s + 0.5), int(h * 100 / s + 0.5)}'
}

# scroll_down WINDOW X Y: the wheel turned down over that place of the window until its content
# stands at its end.
scroll_down() {
  xdotool mousemove --window "$1" $(($2 * ui_scale / 100)) $(($3 * ui_scale / 100)) \
    click --repeat 15 --delay 30 5
  sleep 0.5
}

# stored_at KEY INDEX: the value of window INDEX (0 main, 1 flash, 2 live view, 3 camera list,
# 4 preview, 5 preferences) in the stored list KEY.
stored_at() {
  stored "$1" | sed 's/^[^=]*=//' | tr -d ' ' | cut -d, -f$(($2 + 1))
}

# panel_brightness: the mean brightness (0-1000) of live view's tool buttons ($lv, its panel at
# $panel_x), which the window's mask dims while one of its tools' popups is open.
panel_brightness() {
  shot "$lv" "$work/panel.png"
  convert "$work/panel.png" -colorspace Gray \
    -crop $((200 * ui_scale / 100))x$((230 * ui_scale / 100))+$(((panel_x + 6) * ui_scale / 100))+$((6 * ui_scale / 100)) \
    +repage -format "%[fx:int(1000*mean)]" info:
}
panel_dimmed() { [ "$(panel_brightness)" -lt $((panel_rest * 7 / 10)) ]; }
panel_clear() { [ "$(panel_brightness)" -ge $((panel_rest * 9 / 10)) ]; }

# popup_place HEIGHT Y: where live view ($lv, $w x $h) shows a tool's popup of that height asked
# at Y, beside the panel: "x y width height" (no higher than the window, with the bar's strip
# where it scrolls).
popup_place() {
  local ph=$(($1 < h ? $1 : h)) pw=212
  [ "$1" -gt "$h" ] && pw=220
  local py=$(($2 < h - ph ? $2 : h - ph))
  echo $((panel_x - pw)) $((py < 0 ? 0 : py)) $pw $ph
}

# Live view maximised ($lv): the guide lines' and the overlay photo's popups open inside it; the
# wheel over each brings its foot into view, where Thickness, Color and OK each take a click (a
# picture typed in and opened first, its scaling typed). The popups are saved under OUT_DIR for a
# look by eye.
live_view_popups_reached() {
  local w h x y pw ph
  read -r w h < <(logical_size "$lv")
  panel_x=$((w - 212))
  [ "$h" -lt 669 ] && panel_x=$((w - 220))
  xdotool mousemove --window "$lv" $((20 * ui_scale / 100)) $((20 * ui_scale / 100))
  # The panel at rest once live view shows the camera's picture (the panel changes as live view
  # starts), drawn and the same half a second later.
  within 30 app_said "live view shows a camera picture" ||
    fail "the program never said that live view shows a camera picture"
  panel_still() {
    local before
    before=$(panel_brightness)
    sleep 0.5
    panel_rest=$(panel_brightness)
    [ "$panel_rest" -gt 0 ] &&
      [ $((before > panel_rest ? before - panel_rest : panel_rest - before)) -le $((panel_rest / 50)) ]
  }
  within 30 panel_still || fail "live view's panel did not settle"

  click "$lv" $((panel_x + 88)) 188
  sleep 1
  click "$lv" $((panel_x + 193)) 188
  within $LIST_WAIT panel_dimmed || fail "the guide lines' settings opened no popup"
  read -r x y pw ph < <(popup_place 532 120)
  scroll_down "$lv" $((x + 100)) $((y + 60))
  framed "$lv" "$out/journey_${journey}_guide_lines.png"
  click "$lv" $((x + 187)) $((y + ph - 55))
  local colours
  click "$lv" $((x + 100)) $((y + ph - 16))
  colours=$(wait_window '^Please choose a color$' 20)
  say "the guide lines' Thickness and Color, at the popup's foot, took their clicks"
  # A key sent with --window goes to a window that may close before the release arrives:
  # xdotool then dies on the X error and leaves Escape held, repeating into live view. Type it
  # as the user does, to the dialog once it has the focus.
  within 10 has_focus "$colours" ||
    fail "the colour dialog did not take the focus"
  xdotool key Escape
  window_gone "$colours" 10 || fail "Escape did not close the colour dialog"
  # The window manager gives live view the focus back.
  within 10 has_focus "$lv" ||
    fail "live view did not take the focus back from the colour dialog"
  click "$lv" 40 40
  within $LIST_WAIT panel_clear || fail "a click beside the guide lines' popup did not close it"

  convert -size 320x240 xc:'#00c0c0' "$work/overlay.jpg"
  click "$lv" $((panel_x + 88)) 216
  within $LIST_WAIT panel_dimmed || fail "the Overlay tool opened no popup"
  read -r x y pw ph < <(popup_place 480 180)
  click "$lv" $((x + 73)) $((y + 78))
  xdotool type --delay 20 "$work/overlay.jpg"
  click "$lv" $((x + 174)) $((y + 106))
  click "$lv" $((x + 172)) $((y + 251))
  xdotool key ctrl+a
  xdotool type --delay 20 150
  xdotool key Return
  scroll_down "$lv" $((x + 100)) $((y + 60))
  framed "$lv" "$out/journey_${journey}_overlay.png"
  click "$lv" $((x + 55)) $((y + ph - 20))
  within $LIST_WAIT panel_clear || fail "OK at the overlay popup's foot did not close it"
  say "the overlay popup's OK, at its foot, took its click"
}

# stored_height INDEX: the height stored for window INDEX.
stored_height() { stored_at winStateHeight "$1"; }

# A screen lower than the main, flash and preferences windows (a LAN camera with a flash unit:
# the preferences show the camera's password row, 612 high): each window stands wholly on the
# screen and scrolls; a click reaches each control at its foot once the wheel has scrolled it
# into view. None of the cut heights is stored.
journey_reach_every_control() {
  local lan=${KRV_LAN_CAMERA_ADDRS%% *}
  [ -n "$lan" ] || fail "not inside the LAN namespace"
  usb_sockets=""
  start_sim --profile "$(dirname "$0")/../../sim/profiles/flash.json" --lan "$lan"
  start_app
  local main flash prefs lv w h before
  main=$(connect)
  # Fitted to the screen once the window manager has framed it, which a loaded machine does late.
  within 10 framed_on_screen "$main"
  on_screen "$main" "the main window"
  read -r w h < <(logical_size "$main")
  [ "$h" -lt 669 ] || fail "the main window is $h high on this screen, not cut"

  # Live view, maximised, keeps its foot on the screen.
  click "$main" $MAIN_LV
  lv=$(wait_window '^LIVE VIEW$' 20)
  sleep 1
  maximise "$lv"
  # Fitted to the screen once the window manager has framed it maximised.
  within 10 framed_on_screen "$lv"
  on_screen "$lv" "live view maximised"
  import -window root "$out/journey_${journey}_liveview.png" 2>/dev/null
  live_view_popups_reached
  close_by_wm "$lv"
  window_gone "$lv" 10 || fail "live view did not close"

  # The main window's foot: Flash, Preferences and the fold bar, below the screen before the
  # wheel.
  scroll_down "$main" 140 20
  framed "$main" "$out/journey_${journey}_main.png"
  click "$main" 81 $((h - 45))
  flash=$(wait_window "^$(title Flash)\$" 20)
  sleep 1
  # Wireless on: the group rows and the test line below them.
  click "$flash" 161 251
  grown() { [ "$(logical_size "$flash" | cut -d' ' -f2)" -gt 271 ]; }
  within 10 grown || fail "the flash window did not grow with wireless on"
  sleep 1
  on_screen "$flash" "the flash window"
  read -r w h < <(logical_size "$flash")
  [ "$h" -lt 696 ] || fail "the flash window is $h high on this screen, not cut"
  scroll_down "$flash" 240 97
  framed "$flash" "$out/journey_${journey}_flash.png"
  before=$(sim history 0 0x9410 | grep -c '^0x9410')
  click "$flash" 161 $((h - 20))
  within 10 eval '[ "$(sim history 0 0x9410 | grep -c "^0x9410")" -gt "$before" ]' ||
    fail "Test Emission at the flash window's foot sent nothing to the camera"
  say "the flash window's Test Emission, scrolled into view, reached the camera"
  close_by_wm "$flash"
  window_gone "$flash" 10 || fail "the flash window did not close"

  read -r w h < <(logical_size "$main")
  click "$main" 242 $((h - 45))
  prefs=$(wait_window "^$(title Preference)\$" 20)
  sleep 1
  on_screen "$prefs" "the preferences"
  read -r w h < <(logical_size "$prefs")
  [ "$h" -lt 612 ] || fail "the preferences are $h high on this screen, not cut"
  scroll_down "$prefs" 160 100
  framed "$prefs" "$out/journey_${journey}_preferences.png"
  click "$prefs" 242 $((h - 17))
  window_gone "$prefs" 10 || fail "Cancel at the preferences' foot did not close them"
  say "the preferences' Cancel, scrolled into view, closed them"

  fold_by_its_bar
  say "the main window's fold bar, scrolled into view, folded it"
  close_by_wm "$main"
  app_ends 20
  [ "$(stored_height 0)" = 163 ] && [ "$(stored_height 1)" = 696 ] &&
    [ "$(stored_height 5)" = 612 ] || fail "heights stored: $(stored winStateHeight)"
  say "heights stored: $(stored winStateHeight)"
  [ "$(stored gLineThickness)" = "gLineThickness=3" ] ||
    fail "the guide lines' Thickness stored: $(stored gLineThickness)"
}
# Windows stored on a 3840x2160 screen, opened on a 1366x768 one: the main window where it was
# (moved onto the screen), live view shown again and cut to the whole screen, the preview's size
# cut as well. Every window stands wholly on the screen, frame included; two releases (the main
# window brought forward over live view first, as a user does) make two pictures, and the
# preview, whose stored place is no use here, opens clear of the main window.
journey_release_twice_stored_4k() {
  stored_windows \
    "winStateX=60, 3300, 420, 3400, 400, 1700" \
    "winStateY=120, 300, 120, 300, 150, 600" \
    "winStateWidth=323, 323, 2600, 323, 3200, 323" \
    "winStateHeight=669, 696, 1500, 400, 1900, 612" \
    "winStateMaximised=0, 0, 0, 0, 0, 0" \
    "winStateVisible=1, 0, 1, 0, 0, 0"
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main lv
  main=$(connect)
  lv=$(wait_window '^LIVE VIEW$' 20)
  # Framed by the window manager and fitted by the program some moments after it shows.
  within 10 framed_on_screen "$lv"
  on_screen "$lv" "live view"
  within 10 framed_on_screen "$main"
  on_screen "$main" "the main window"
  # Live view came back over the main window.
  to_front "$main"
  release_twice_clear_of_main
}

# release_once: a click on the main window's shutter; prints the id of the preview it opens, once
# drawn.
release_once() {
  local preview
  click "$main" $MAIN_SHUTTER
  preview=$(wait_window "^$(title Preview)" 30)
  wait_drawn "$preview"
  echo "$preview"
}

# sized WINDOW W H WHAT: the window is W x H in the program's units (the window manager may size
# it some moments after it shows).
sized() {
  local window=$1 size="$2 $3"
  size_is() { [ "$(logical_size "$window")" = "$size" ]; }
  within 10 size_is || fail "$4 is $(logical_size "$1" | tr ' ' x), not $2x$3"
  say "$4 is $2x$3"
}

# Live view and the preview sized by the user on a large screen (stored so), a session on a
# 1024x600 screen, where both are cut to the screen (the preview to its room beside the main
# window) and left so, then a session on the large screen again: both come back at the user's
# sizes.
journey_sizes_after_small_screen() {
  stored_windows \
    "winStateX=60, 0, 420, 0, 400, 0" \
    "winStateY=120, 0, 120, 0, 150, 0" \
    "winStateWidth=323, 0, 1400, 0, 800, 0" \
    "winStateHeight=669, 0, 900, 0, 640, 0" \
    "winStateMaximised=0, 0, 0, 0, 0, 0" \
    "winStateVisible=0, 0, 1, 0, 0, 0"
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main lv preview w h
  main=$(connect)
  lv=$(wait_window '^LIVE VIEW$' 20)
  within 10 framed_on_screen "$lv"
  on_screen "$lv" "live view on the 1024x600 screen"
  read -r w h < <(logical_size "$lv")
  [ "$w" -lt 1400 ] && [ "$h" -lt 900 ] || fail "live view is ${w}x$h on 1024x600, not cut"
  # Live view came back over the main window.
  to_front "$main"
  preview=$(release_once)
  on_screen "$preview" "the preview on the 1024x600 screen"
  clear_of "$preview" "$main" "the preview on the 1024x600 screen"
  import -window root "$out/journey_${journey}_1024x600.png" 2>/dev/null
  say "live view $(logical_size "$lv" | tr ' ' x), the preview $(logical_size "$preview" | tr ' ' x); quitting"
  close_by_wm "$main"
  app_ends 20
  say "sizes stored: $(stored winStateWidth); $(stored winStateHeight)"

  another_screen 1920x1080
  restart_connected
  lv=$(wait_window '^LIVE VIEW$' 20)
  sized "$lv" 1400 900 "live view on the 1920x1080 screen"
  on_screen "$lv" "live view on the 1920x1080 screen"
  to_front "$main"
  preview=$(release_once)
  sized "$preview" 800 640 "the preview on the 1920x1080 screen"
  on_screen "$preview" "the preview on the 1920x1080 screen"
  import -window root "$out/journey_${journey}_1920x1080.png" 2>/dev/null
  say "the screens saved under $out"
  close_by_wm "$main"
  app_ends 20
}

journey_reach_small() { journey_reach_every_control; }
journey_reach_scaled() { journey_reach_every_control; }
journey_release_twice_small() { journey_release_twice; }
journey_release_twice_scaled() { journey_release_twice; }

# title_bar WINDOW: a place on the window's title bar ("x y" on the screen).
title_bar() {
  local x y top
  read -r x y < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4}
    /Absolute upper-left Y/ {y = $4} END {print x, y}')
  top=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | cut -d, -f3 | tr -d ' ')
  echo $((x + 150)) $((y - ${top:-20} / 2))
}

# place_of WINDOW: its place ("x y" of its upper left corner inside the frame) on the screen.
place_of() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    END {print x, y}'
}

# The user drags the main window by its title bar, then the program is stopped as a desktop
# logout does: SIGTERM, and SIGKILL when the program has not ended after a grace time (here
# its camera does not answer the session's end). The next start shows the main window where
# the user left it.
journey_stop_keeps_place() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main x y moved back
  main=$(connect)
  local start step
  start=$(place_of "$main")
  read -r x y < <(title_bar "$main")
  xdotool mousemove --sync "$x" "$y" sleep 0.3 mousedown 1 sleep 0.3
  for step in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --sync $((x - 20 * step)) $((y - 6 * step)) sleep 0.05
  done
  xdotool sleep 0.3 mouseup 1
  within 10 eval '[ "$(place_of "$main")" != "$start" ]' || fail "the main window did not move"
  sleep 0.5
  moved=$(place_of "$main")
  sim fault 0 0x1003 hang >/dev/null
  say "main window dragged to $moved; SIGTERM, and SIGKILL once CloseSession hangs"
  kill -TERM "$app"
  within 20 eval 'sim history 0 0x1003 | grep -q 0x1003' ||
    fail "CloseSession never reached the camera"
  sleep 1
  kill -KILL "$app"
  wait "$app" 2>/dev/null
  sim clear 0 >/dev/null
  restart_connected
  back=$(place_of "$main")
  [ "$back" = "$moved" ] || fail "the main window came back at $back, not at $moved"
  say "the main window came back at $back"
  close_by_wm "$main"
  app_ends 20
}

# The camera does not answer the session's end: a second SIGTERM ends the program at once.
journey_stop_twice_while_close_hangs() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main
  main=$(connect)
  sim fault 0 0x1003 hang >/dev/null
  say "the camera will not answer CloseSession; SIGTERM"
  kill -TERM "$app"
  within 20 eval 'sim history 0 0x1003 | grep -q 0x1003' ||
    fail "CloseSession never reached the camera"
  sleep 0.5
  kill -0 "$app" 2>/dev/null || fail "the application ended though its CloseSession hangs"
  say "CloseSession hangs; a second SIGTERM"
  local sent now
  sent=$(date +%s%N)
  kill -TERM "$app"
  while kill -0 "$app" 2>/dev/null; do
    now=$(date +%s%N)
    [ $(((now - sent) / 1000000)) -lt 2000 ] ||
      fail "the application still runs $(((now - sent) / 1000000)) ms after the second SIGTERM"
    sleep 0.05
  done
  say "gone $((($(date +%s%N) - sent) / 1000000)) ms after the second SIGTERM"
}

# sigterm_hides_every_window: SIGTERM to the program, and every window of it leaves the screen
# within a second, as far as a loaded machine stretches it; the caller's $sent keeps when the
# signal went.
sigterm_hides_every_window() {
  local now shown bound
  bound=$(stretched 1000)
  sent=$(date +%s%N)
  kill -TERM "$app"
  while :; do
    shown=$(xdotool search --onlyvisible --pid "$app" --name . 2>/dev/null | head -n 1)
    [ -z "$shown" ] && break
    now=$(date +%s%N)
    [ $(((now - sent) / 1000000)) -lt "$bound" ] ||
      fail "a window ($(xdotool getwindowname "$shown")) still shown $bound ms after SIGTERM"
    sleep 0.05
  done
}

# stop_while_held WHAT [CALL]: SIGTERM once the save folder holds a CALL ("write", the default, or
# "read") of WHAT ("import", "still", "preview"): every window of the program leaves the screen
# within 1 s (the screen is then saved under OUT_DIR for a look by eye), the program ends within
# 10 s.
stop_while_held() {
  local sent call=${2:-write}
  within 30 test -e "$work/hold.held" || fail "no $call of the $1 was held"
  say "the save folder holds a $call of the $1; SIGTERM"
  sigterm_hides_every_window
  say "every window gone $((($(date +%s%N) - sent) / 1000000)) ms after SIGTERM"
  import -window root "$out/journey_${journey}_$1.png" 2>/dev/null
  # The user's limit: a quit that lingers for seconds is the fault, however loaded the machine.
  app_ends 10 fixed
  say "the program ended $((($(date +%s%N) - sent) / 1000000)) ms after SIGTERM"
  rm -f "$work/hold.held"
}

journey_stop_during_held_import() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  mkdir -p "$work/Pictures"
  local main
  LD_PRELOAD="$bin/libhold_folder.so" KRV_HOLD_DIR="$work/Pictures" KRV_HOLD_FLAG="$work/hold" \
    start_app
  main=$(connect)
  sim fault 0 0x9112 delay 1200 >/dev/null
  start_movie_import >/dev/null
  within 30 eval 'ls "$work/Pictures" | grep -q "\.part\$"' || fail "the import wrote nothing"
  touch "$work/hold"
  stop_while_held import
  rm -f "$work/hold"
  ls "$work/Pictures" | grep -q "\.part\$" || fail "the held import left no temporary file"
  sim clear 0 >/dev/null
  # The next start finds the folder's path gone (a share that is not mounted): the file stays
  # listed for the start after, when the folder is back.
  mv "$work/Pictures" "$work/Pictures.unmounted"
  app_log=absent start_app
  within 30 grep -q "the folder of a temporary file to remove is missing or empty" "$work/absent.log" ||
    fail "the next start did not try the temporary file"
  kill -TERM "$app"
  app_ends 10
  [ -e "$work/Pictures" ] && fail "the start without the folder made it"
  say "a start without the folder kept the temporary file"
  mv "$work/Pictures.unmounted" "$work/Pictures"
  LD_PRELOAD="$bin/libhold_folder.so" KRV_HOLD_DIR="$work/Pictures" KRV_HOLD_FLAG="$work/hold" \
    app_log=next start_app
  main=$(connect)
  within 20 eval '! ls "$work/Pictures" | grep -q "\.part\$"' ||
    fail "the next start left the temporary file: $(ls "$work/Pictures")"
  say "the next start removed the temporary file"
  # A still held the same way, on the camera's event worker: the quit does not wait for it either,
  # and the program ends cleanly while the write still waits.
  touch "$work/hold"
  click "$main" $MAIN_SHUTTER
  stop_while_held still
  rm -f "$work/hold"
}

# framing WINDOW: where the window's frame lies and how wide each of its sides is.
framing() { echo "$(frame_box "$1") $(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)"; }

# returned WINDOW FRAMING: the window manager no longer shows the window maximised, and has framed
# it anew: its frame lies elsewhere or has other sides (a resize handle) than FRAMING, as framing
# gave it while maximised.
returned() { ! maximised "$1" && [ "$(framing "$1")" != "$2" ]; }

# unmaximise WINDOW: a double click on its title bar, as a user returns a maximised window to its
# size; the window manager's frame and place come with it.
unmaximise() {
  local x y top before
  before=$(framing "$1")
  read -r x y < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4}
    /Absolute upper-left Y/ {y = $4} END {print x, y}')
  top=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | cut -d, -f3 | tr -d ' ')
  xdotool windowactivate --sync "$1" 2>/dev/null
  xdotool mousemove --sync $((x + 200)) $((y - ${top:-20} / 2)) click --repeat 2 --delay 100 1
  within 10 returned "$1" "$before" ||
    fail "the window did not return to its size on a double click on its title"
}

# Live view maximised by the user and returned to its size, on a screen lower than live view's
# panel: the window manager draws no resize handle on a maximised window, and the window returns
# wholly on the screen, handle and all. Quit maximised, it comes back maximised; returned to its
# size it stands wholly on the screen again (its normal size was given before any frame was
# known), and so it comes back at the next start.
journey_unmaximise_live_view() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main lv
  main=$(connect)
  click "$main" $MAIN_LV
  lv=$(wait_window '^LIVE VIEW$' 20)
  within 10 framed_on_screen "$lv"
  # The smallest size live view asks of the window manager, followed from here until it has
  # returned from maximised: never so high that its normal frame would pass the screen.
  local normal spy sh=${screen_size#*x}
  normal=$(xprop -id "$lv" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ',')
  [ -n "$normal" ] || fail "live view has no frame"
  xprop -spy -id "$lv" WM_NORMAL_HINTS >"$work/hints.log" 2>/dev/null &
  spy=$!
  pids+=($spy)
  within 10 grep -q "minimum size" "$work/hints.log" || fail "live view's size hints were not read"
  maximise "$lv"
  within 10 framed_on_screen "$lv"
  unmaximise "$lv"
  within 10 framed_on_screen "$lv"
  on_screen "$lv" "live view returned to its size"
  kill "$spy"
  local top bottom asked
  read -r _ _ top bottom <<<"$normal"
  asked=$(sed -n 's/.*minimum size: [0-9]* by \([0-9]*\).*/\1/p' "$work/hints.log" | sort -n | tail -n 1)
  [ $((asked + top + bottom)) -le "$sh" ] ||
    fail "live view asked for a height of $asked, which its frame ($normal) passes the screen with"
  say "live view asked for a height of at most $asked (its frame $normal)"
  maximise "$lv"
  within 10 framed_on_screen "$lv"
  say "live view maximised; quitting"
  close_by_wm "$main"
  app_ends 20
  restart_connected
  lv=$(wait_window '^LIVE VIEW$' 20)
  within 10 maximised "$lv" || fail "live view came back as a plain window"
  within 10 framed_on_screen "$lv"
  unmaximise "$lv"
  within 10 framed_on_screen "$lv"
  on_screen "$lv" "live view returned to its size after a start maximised"
  import -window root "$out/journey_${journey}.png" 2>/dev/null
  say "the screen saved as $out/journey_${journey}.png; quitting"
  close_by_wm "$main"
  app_ends 20
  say "stored: $(stored winStateY), $(stored winStateHeight)"
  restart_connected
  lv=$(wait_window '^LIVE VIEW$' 20)
  within 10 framed_on_screen "$lv"
  on_screen "$lv" "live view at the next start"
  ! maximised "$lv" || fail "live view came back maximised"
  close_by_wm "$main"
  app_ends 20
}
journey_unmaximise_live_view_small() { journey_unmaximise_live_view; }
journey_unmaximise_live_view_scaled() { journey_unmaximise_live_view; }

# The main and flash windows left at the screen's right edge (stored so: the main window folded,
# both a little past the edge, which the program fits). The main window unfolded by its fold bar
# is lower than its content on this screen and takes its scroll bar's strip; the flash window
# with wireless on likewise: each moves left by the strip, wholly on the screen.
journey_unfold_at_right_edge() {
  local sw=${screen_size%x*}
  stored_windows \
    "WindowSize=1" \
    "winStateX=$((sw - 323)), $((sw - 323)), 0, 0, 0, 0" \
    "winStateY=100, 60, 0, 0, 0, 0" \
    "winStateWidth=323, 323, 0, 0, 0, 0" \
    "winStateHeight=163, 271, 0, 0, 0, 0" \
    "winStateMaximised=0, 0, 0, 0, 0, 0" \
    "winStateVisible=0, 0, 0, 0, 0, 0"
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main flash w h right
  main=$(connect)
  within 10 framed_on_screen "$main"
  read -r w h < <(logical_size "$main")
  [ "$h" = 163 ] || fail "the main window is $h high, not folded"
  read -r _ _ right _ < <(frame_box "$main")
  [ "$right" -ge $((sw - 4)) ] || fail "the folded main window ends at $right, not at the right edge"
  on_screen "$main" "the folded main window at the right edge"
  click "$main" 161 154
  unfolded() {
    local l t r b sh=${screen_size#*x}
    read -r l t r b < <(frame_box "$main")
    [ $((b - t)) -ge "$sh" ] || [ "$(logical_size "$main" | cut -d' ' -f2)" = 669 ]
  }
  within 10 unfolded || fail "the fold bar did not unfold the main window"
  read -r w h < <(logical_size "$main")
  [ "$w" -gt 323 ] || fail "the unfolded main window is $w wide, without its scroll bar's strip"
  within 10 framed_on_screen "$main"
  on_screen "$main" "the unfolded main window"
  framed "$main" "$out/journey_${journey}_main.png"

  scroll_down "$main" 140 20
  click "$main" 81 $((h - 45))
  flash=$(wait_window "^$(title Flash)\$" 20)
  within 10 framed_on_screen "$flash"
  click "$flash" 161 251
  grown() { [ "$(logical_size "$flash" | cut -d' ' -f2)" -gt 271 ]; }
  within 10 grown || fail "the flash window did not grow with wireless on"
  wide() { [ "$(logical_size "$flash" | cut -d' ' -f1)" -gt 323 ]; }
  within 10 wide || fail "the flash window took no scroll bar's strip with wireless on"
  within 10 framed_on_screen "$flash"
  on_screen "$flash" "the flash window with wireless on"
  framed "$flash" "$out/journey_${journey}_flash.png"
  import -window root "$out/journey_${journey}.png" 2>/dev/null
  say "the windows saved under $out"
  close_by_wm "$main"
  app_ends 20
}

# A picture lands and its folder then holds every read (a hard network mount): the preview, which
# reads it off the GUI thread, opens titled with it all the same (the screen saved under OUT_DIR
# for a look by eye), and SIGTERM then hides every window within 1 s and ends the program within
# 10 s, the read still held.
journey_stop_during_held_preview() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  mkdir -p "$work/Pictures"
  local main
  LD_PRELOAD="$bin/libhold_folder.so" KRV_HOLD_CALLS=read KRV_HOLD_DIR="$work/Pictures" \
    KRV_HOLD_FLAG="$work/hold" start_app
  main=$(connect)
  touch "$work/hold"
  click "$main" $MAIN_SHUTTER
  within 30 test -e "$work/hold.held" || fail "no read of the picture was held"
  wait_window "^$(title Preview) " 20 >/dev/null
  import -window root "$out/journey_${journey}_held.png" 2>/dev/null
  say "the preview is open while its read is held"
  stop_while_held preview read
  rm -f "$work/hold"
}

# progress_moves: the import's progress window ($progress) shows something new since it was last
# looked at ($work/progress_last.png).
progress_moves() {
  capture "$progress" "$work/progress_now.png" &&
    differs "$work/progress_last.png" "$work/progress_now.png" &&
    mv "$work/progress_now.png" "$work/progress_last.png"
}

# The camera holds the movie's first part until told: the import's progress shows no bytes, and
# only its elapsed time moves.
journey_stop_during_slow_import() {
  usb_sockets="$work/cam0.usb"
  start_sim --usb-socket "$work/cam0.usb"
  start_app
  local main progress sent shown bound
  main=$(connect)
  sim fault 0 0x9112 hold >/dev/null
  progress=$(start_movie_import)
  within 30 eval 'sim history 0 0x9112 | grep -q "^0x9112"' || fail "the import asked for no part"
  say "the camera holds the first part; the window manager's close of the progress"
  close_by_wm "$progress"
  # Its elapsed time moves on twice, so that the close has long been taken.
  shot "$progress" "$work/progress_last.png"
  within 10 progress_moves || fail "the import's progress was closed, or stopped moving"
  within 10 progress_moves || fail "the import's progress was closed, or stopped moving"
  say "the progress stays; SIGTERM while the camera holds the part"
  sigterm_hides_every_window
  say "every window gone $((($(date +%s%N) - sent) / 1000000)) ms after SIGTERM; the camera answers"
  # The part, and each later one as slowly as a USB-2 camera sends 30 MiB: the quit's close of
  # the session, which waits for the part on its way, comes before the next.
  sim fault 0 0x9112 delay 1500 >/dev/null
  sim release 0 >/dev/null
  # Until the program has ended, no window of it comes back (a box would hold it). The user's
  # limit: a quit that lingers for seconds is the fault, however loaded the machine.
  bound=10
  while kill -0 "$app" 2>/dev/null; do
    shown=$(xdotool search --onlyvisible --pid "$app" --name . 2>/dev/null | head -n 1)
    [ -z "$shown" ] ||
      fail "a window came back after the quit: \"$(xdotool getwindowname "$shown")\""
    [ $((($(date +%s%N) - sent) / 1000000000)) -lt "$bound" ] ||
      fail "the application still runs $bound s after SIGTERM"
    sleep 0.1
  done
  app_ends 1
  say "no window came back; the program ended $((($(date +%s%N) - sent) / 1000000)) ms after it"
}

start_display
case $journey in
  quit | quit_from_search_list | quit_after_replug | stop_after_replug | quit_after_long_run | option_popups | window_popups | \
    panel_popups | one_press | dial_m | list_places | preview | screens | titles | unplug_shown_camera | \
    stop_closes_session | maximised_live_view | windows_on_screen | release_twice | \
    release_twice_laptop | release_twice_small | release_twice_scaled | stop_keeps_place | \
    stop_twice_while_close_hangs | stop_during_held_import | stop_during_held_preview | \
    stop_during_slow_import | \
    pin_choice | tips_and_slow_presses | \
    reach_small | reach_scaled | release_twice_stored_4k | maximised_live_view_small | \
    maximised_live_view_scaled | unfold_low | sizes_after_small_screen | \
    late_window_manager | update_during_pairing) "journey_$journey" ;;
  unmaximise_live_view_small | unmaximise_live_view_scaled | unfold_at_right_edge) "journey_$journey" ;;
  *) fail "unknown journey $journey" ;;
esac
say "PASS ($journey)"
