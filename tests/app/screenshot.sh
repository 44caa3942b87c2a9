#!/usr/bin/env bash
# screenshot.sh SHELL_SCREENS WHAT LANGUAGE TITLE OUT.png [CHECK]...: shows one dialog under
# Xvfb, saves its window (by its title) and checks what the picture shows:
#   size=WxH           the window is W by H pixels
#   width=MIN-MAX      its width lies in MIN..MAX (likewise height=MIN-MAX)
#   colours=N          at least N different colours (not blank)
#   pixel=X,Y,RRGGBB,T the pixel at X,Y is that colour, each channel within T (a negative X or
#                      Y counts from the right or bottom edge)
# The window is captured again and again until the checks pass or 20 seconds have gone (a
# loaded machine may take a while to draw it); the last picture stays for a look by eye.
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
      *) echo "unknown check $c" ;;
    esac
  done
}

# The dialog under Xvfb; its window is captured into $out until $work/stop appears.
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  "$1" "$2" "$3" & pid=$!
  for i in $(seq 200); do
    [ -e "$6/stop" ] && break
    sleep 0.1
    if xwd -name "$4" -silent -out "$6/shot.xwd" 2>/dev/null; then
      convert "xwd:$6/shot.xwd" "$6/shot.png" && mv "$6/shot.png" "$5"
    fi
  done
  kill -TERM $pid 2>/dev/null
  wait $pid || true' _ "$tool" "$what" "$language" "$title" "$out" "$work" &
shooter=$!
for i in $(seq 100); do
  sleep 0.2
  [ -s "$out" ] && [ -z "$(check "$@")" ] && break
done
touch "$work/stop"
wait $shooter || true
failures=$(check "$@")
[ -z "$failures" ] || { echo "$failures" | sed 's/^/FAIL: /'; exit 1; }
