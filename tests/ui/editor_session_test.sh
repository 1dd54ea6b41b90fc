#!/usr/bin/env bash
# The editor as its user starts and ends it: on a real X display (ctest runs this under
# xvfb-run) with a window manager, on the example pack.
#
# usage: editor_session_test.sh CASE EDITOR PACK
#   close-main   closing the main window (the window manager's close) ends the program with
#                exit code 0 within a few seconds
#   sigterm      SIGTERM ends it the same way
#   sigint       SIGINT ends it the same way
#   views-above  the 3D view and the texture view stay above the main window when the main
#                window and its menu bar are clicked, and the program still ends with 0
#
# Exit 0 when the case holds, 1 when it does not, 77 (skipped) when the display or a tool is
# missing, unless QUOB_REQUIRE_GL=1 asks for a failure instead.
set -uo pipefail

case_name=$1
editor=$2
pack=$3

skip() {
  if [ "${QUOB_REQUIRE_GL:-0}" = 1 ]; then
    echo "error: $*" >&2
    exit 1
  fi
  echo "skipped: $*" >&2
  exit 77
}
fail() {
  echo "FAILED ($case_name): $*" >&2
  echo "  windows: $(wmctrl -l 2>&1 | tr '\n' ';')" >&2
  [ -n "${QUOB_SESSION_SHOT:-}" ] && import -window root "$QUOB_SESSION_SHOT" 2>/dev/null
  [ -s "$work/openbox.log" ] && sed 's/^/  openbox: /' "$work/openbox.log" >&2
  [ -s "$work/editor.log" ] && sed 's/^/  editor: /' "$work/editor.log" >&2
  exit 1
}

[ -n "${DISPLAY:-}" ] || skip "no X display"
for tool in openbox xdotool wmctrl xprop; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps installs it)"
done

work=$(mktemp -d)
wm=""
editor_pid=""
cleanup() {
  [ -n "$editor_pid" ] && kill -KILL "$editor_pid" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A user of its own: program folder, undo snapshots and the file-type registration go here.
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
for _ in $(seq 300); do
  wmctrl -m >/dev/null 2>&1 && break
  sleep 0.1
done
wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

# The id of the window whose title matches the extended regular expression $1, or nothing.
window_id() {
  wmctrl -l | awk -v pattern="$1" '{
    title = $0; sub(/^[^ ]+ +[^ ]+ +[^ ]+ /, "", title)
    if (title ~ pattern) { print $1; exit }
  }'
}

"$editor" "$pack" >"$work/editor.log" 2>&1 &
editor_pid=$!

# Start-up is over when the three windows are there and the 3D view has drawn.
main="" view3d="" texview=""
for _ in $(seq 600); do
  kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended during start-up"
  main=$(window_id '^Quobrastine V2\.5\.4 # ')
  view3d=$(window_id '^3d view')
  texview=$(window_id 'texture stage$|^Texture view$')
  [ -n "$main" ] && [ -n "$view3d" ] && [ -n "$texview" ] && break
  sleep 0.1
done
[ -n "$main" ] && [ -n "$view3d" ] && [ -n "$texview" ] || fail "the editor's windows did not appear"
# Then the pack's textures are regenerated under a progress dialog, which (being modal) keeps the
# window manager's close from reaching the main window, as it would keep a user's click away.
# Start-up is over once the editor shows its own windows alone (the views, the main window and
# the tool windows, no dialog) for a while.
own_windows='^Quobrastine V2\.5\.4 # |^3d view|texture stage$|^Texture view$'
own_windows+='|^(Texture editor|Material editor|Objects|Modifiers|Tracker \(timeline\))$'
own_windows+='|^Sample generator \[BETA!\]$'
other_windows() {
  wmctrl -l | awk -v pattern="$own_windows" '{
    title = $0; sub(/^[^ ]+ +[^ ]+ +[^ ]+ /, "", title)
    if (title !~ pattern) n++
  } END { print n + 0 }'
}
stable=0
for _ in $(seq 600); do
  if [ "$(other_windows)" = 0 ]; then stable=$((stable + 1)); else stable=0; fi
  [ "$stable" -ge 15 ] && break
  sleep 0.1
done
[ "$stable" -ge 15 ] || fail "start-up did not end: $(wmctrl -l)"

# Waits up to $1 seconds for the editor to end; fails unless it ends with exit code 0.
expect_clean_exit() {
  local limit=$(($1 * 10))
  for _ in $(seq "$limit"); do
    kill -0 "$editor_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$editor_pid" 2>/dev/null && fail "the editor was still running $1 s later"
  wait "$editor_pid"
  local code=$?
  editor_pid=""
  [ "$code" = 0 ] || fail "the editor ended with exit code $code"
  echo "$case_name: the editor ended with exit code 0"
}

# The windows from bottom to top, as the window manager stacks them.
stacking() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/, / /g'
}
# Position of window $1 in the stacking order (0 = bottom), the ids compared as numbers.
stack_position() {
  local position=0 id
  for id in $(stacking); do
    if [ $((id)) = $(($1)) ]; then
      echo "$position"
      return
    fi
    position=$((position + 1))
  done
  echo -1
}
expect_views_above_main() {
  local m v t
  m=$(stack_position "$main")
  v=$(stack_position "$view3d")
  t=$(stack_position "$texview")
  [ "$m" -ge 0 ] && [ "$v" -gt "$m" ] && [ "$t" -gt "$m" ] ||
    fail "$1: stacking (bottom to top) $(stacking); main $main, 3D view $view3d, texture view $texview"
}

case "$case_name" in
  close-main)
    wmctrl -i -c "$main"
    expect_clean_exit 10
    ;;
  sigterm)
    kill -TERM "$editor_pid"
    expect_clean_exit 10
    ;;
  sigint)
    kill -INT "$editor_pid"
    expect_clean_exit 10
    ;;
  views-above)
    expect_views_above_main "after start-up"
    # Placed below the main window's menu bar: their title bars (and so their clients) start
    # lower than the menu bar's bottom, which lies well within 30 pixels of the client's top.
    main_top=$(xdotool getwindowgeometry --shell "$main" | sed -n 's/^Y=//p')
    for view in "$view3d" "$texview"; do
      view_top=$(xdotool getwindowgeometry --shell "$view" | sed -n 's/^Y=//p')
      [ "$view_top" -gt $((main_top + 30)) ] ||
        fail "a view starts at y $view_top, over the menu bar of the main window at y $main_top"
    done
    # A click into the main window's client area, far from the views, then on its menu bar.
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool mousemove $((X + WIDTH - 20)) $((Y + HEIGHT - 20)) click 1
    sleep 0.5
    expect_views_above_main "after a click into the main window"
    xdotool mousemove $((X + 20)) $((Y + 10)) click 1
    sleep 0.5
    xdotool key Escape
    sleep 0.5
    expect_views_above_main "after a click on the menu bar"
    wmctrl -i -c "$main"
    expect_clean_exit 10
    ;;
  *)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
