#!/usr/bin/env bash
# screenshot.sh SHELL_SCREENS WHAT LANGUAGE TITLE OUT.png [CHECK]...: shows one dialog on the
# display (an X server of the test's own, see own_display.sh), saves its window (by its title)
# and checks what the picture shows:
#   size=WxH           the window is W by H pixels
#   width=MIN-MAX      its width lies in MIN..MAX (likewise height=MIN-MAX)
#   colours=N          at least N different colours (not blank)
#   pixel=X,Y,RRGGBB,T the pixel at X,Y is that colour, each channel within T (a negative X or
#                      Y counts from the right or bottom edge)
#   log=TEXT           the tool's last line starting with TEXT's key (up to its first "=") is
#                      TEXT (window_screens prints what a window shows, "rows=a,b")
# The window is captured again and again until the checks pass or 150 seconds have gone
# (SCREENSHOT_SECONDS); the last picture stays for a look by eye.
set -euo pipefail
tool=$1 what=$2 language=$3 title=$4 out=$5
shift 5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -f "$out"

# Prints one line per failed check of the picture $out; nothing when all pass.
check() {
  [ -s "$out" ] || { echo "no window \"$title\" on screen"; return; }
  local w h
  read -r w h < <(convert "$out" -format "%w %h\n" info:)
  for c in "$@"; do
    local key=${c%%=*} value=${c#*=}
    case $key in
      size)
        [ "${w}x${h}" = "$value" ] || echo "size ${w}x${h}, expected $value" ;;
      width|height)
        local lo=${value%-*} hi=${value#*-} got=$w
        [ "$key" = height ] && got=$h
        { [ "$got" -ge "$lo" ] && [ "$got" -le "$hi" ]; } || echo "$key $got, expected $value" ;;
      colours)
        local got
        got=$(convert "$out" -format "%k" info:)
        [ "$got" -ge "$value" ] || echo "$got colours, expected at least $value" ;;
      pixel)
        local x y rgb tol r g b
        IFS=, read -r x y rgb tol <<<"$value"
        [ "$x" -lt 0 ] && x=$((w + x))
        [ "$y" -lt 0 ] && y=$((h + y))
        read -r r g b < <(convert "$out" -format \
          "%[fx:int(255*p{$x,$y}.r+0.5)] %[fx:int(255*p{$x,$y}.g+0.5)] %[fx:int(255*p{$x,$y}.b+0.5)]\n" info:)
        local d1=$((r - 16#${rgb:0:2})) d2=$((g - 16#${rgb:2:2})) d3=$((b - 16#${rgb:4:2}))
        if [ ${d1#-} -gt "$tol" ] || [ ${d2#-} -gt "$tol" ] || [ ${d3#-} -gt "$tol" ]; then
          echo "pixel $x,$y is $r,$g,$b, expected #$rgb"
        fi ;;
      log)
        local name=${value%%=*} got
        got=$(grep -o "$name=.*" "$work/log" | tail -n 1 || true)
        [ "$got" = "$value" ] || echo "the tool printed \"$got\", expected \"$value\"" ;;
      *) echo "unknown check $c" ;;
    esac
  done
}

# The dialog; its window is captured into $out and checked until the checks pass or the time
# is up (the window of a loaded machine may take long to come and draw).
"$tool" "$what" "$language" >"$work/log" 2>&1 &
pid=$!
deadline=$((SECONDS + ${SCREENSHOT_SECONDS:-150}))
while [ $SECONDS -lt $deadline ] && kill -0 $pid 2>/dev/null; do
  # Bounded: a capture of a window that goes meanwhile can wait on the server.
  if timeout 20 xwd -name "$title" -silent -out "$work/shot.xwd" 2>/dev/null &&
    convert "xwd:$work/shot.xwd" "$work/shot.png" 2>/dev/null; then
    mv "$work/shot.png" "$out"
    [ -z "$(check "$@")" ] && break
  fi
  sleep 0.3
done
# A tool that does not end on TERM within 10 s is killed, so that the checks below still speak.
# Signalled only while it is this shell's running job: the number of a tool that ended may
# belong to another process by now.
running() { jobs -pr | grep -qx "$pid"; }
if running; then kill -TERM $pid 2>/dev/null; fi
for _ in $(seq 100); do running || break; sleep 0.1; done
running && kill -KILL $pid 2>/dev/null && echo "the tool did not end on TERM; killed" >>"$work/log"
wait $pid || true
failures=$(check "$@")
[ -z "$failures" ] || { cat "$work/log"; echo "$failures" | sed 's/^/FAIL: /'; exit 1; }
