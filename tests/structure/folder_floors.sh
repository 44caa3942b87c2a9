#!/usr/bin/env bash
# folder_floors.sh SOURCE_DIR: the folders of the application and of the library form floors.
# Each .cpp, .h and .inc file gives an arrow from its folder to the folder of every quoted
# include that resolves in the tree (a sub-folder is a folder of its own); no folder may reach
# itself back along the arrows. On top of that, live view reaches the camera adapter only
# through the interfaces it owns, and the shell includes nothing of the camera side.
set -uo pipefail
src=$1

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# "FROM TO FILE" for every include of a source file under $src/$1 that crosses folders. An
# include is looked up beside the including file first, then from the top of $1.
arrows() {
  (
    cd "$src/$1" || exit 1
    files=$(find . -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) | sed 's|^\./||' | sort)
    [ -n "$files" ] || exit 0
    {
      echo "$files" | sed 's/^/FILE /'
      # A batch of files without includes is no failure.
      echo "$files" | xargs grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' || true
    } | awk '
      function dir(path) { return match(path, /\/[^\/]*$/) ? substr(path, 1, RSTART - 1) : "." }
      # "a/b/../c" -> "a/c", "./x" -> "x".
      function tidy(path,   n, i, parts, out, k) {
        n = split(path, parts, "/"); k = 0
        for (i = 1; i <= n; i++) {
          if (parts[i] == "." || parts[i] == "") continue
          if (parts[i] == ".." && k > 0) { k--; continue }
          out[++k] = parts[i]
        }
        path = ""
        for (i = 1; i <= k; i++) path = path (i > 1 ? "/" : "") out[i]
        return path
      }
      $1 == "FILE" { known[$2] = 1; next }
      {
        file = substr($0, 1, index($0, ":") - 1)
        if (!match($0, /"[^"]*"/)) next
        inc = substr($0, RSTART + 1, RLENGTH - 2)
        from = dir(file)
        beside = tidy(from "/" inc); top = tidy(inc)
        if (beside in known) target = beside; else if (top in known) target = top; else next
        to = dir(target)
        if (from != to) print from, to, file
      }' | sort -u
  )
}

for root in app lib; do
  all=$(arrows "$root") || { fail "$root: cannot read the sources"; continue; }
  [ -n "$all" ] || { fail "$root: no includes found"; continue; }
  # tsort names the folders of every loop it meets, one per line after "input contains a loop".
  loops=$(echo "$all" | awk '{print $1, $2}' | sort -u | tsort 2>&1 >/dev/null)
  if [ -n "$loops" ]; then
    fail "$root: folders include each other back:"
    echo "$loops" | sed 's/^tsort: //; s/^-: //'
    members=$(echo "$loops" | sed -n 's/^tsort: //p' | grep -v 'input contains a loop' | sort -u)
    echo "  the includes between them:"
    echo "$members" | awk -v root="$root" '
      NR == FNR { member[$0] = 1; next }
      ($1 in member) && ($2 in member) { print "    " root "/" $3 " -> " $2 }' - <(echo "$all")
  fi
done

# Live view reaches the adapter through what it owns (object_access.h, live_view_link.h).
hits=$(grep -rn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*device_adapter\.h"' \
  "$src/app/liveview")
[ -z "$hits" ] || fail "live view includes the adapter's whole header:"$'\n'"$hits"

# The shell stands alone: nothing of the camera side, nor of the composition root.
hits=$(grep -rn '#include "\(adapter\|connection\|capture\|camerasettings\|liveview\|composition\)/' \
  "$src/app/shell")
[ -z "$hits" ] || fail "the shell includes the camera side:"$'\n'"$hits"

[ "$failed" = 0 ] && echo "the folders form floors"
exit "$failed"
