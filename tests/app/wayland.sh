#!/usr/bin/env bash
# The program on Wayland sessions, each on a weston of its own:
# - X and Wayland both there (weston with Xwayland): it is an X client, as on an X session;
# - Wayland only (headless weston): a native Wayland client with the window's caption, the desktop
#   entry's id as application id, the stored size, its title bar drawn by Qt and the start state;
# - QT_QPA_PLATFORM is obeyed either way;
# - no display of either kind: one line that names both, status 1;
# - Wayland only, weston drawing into a private Xvfb so that real input reaches the window: the stage
#   button and the keyboard work, the title bar moves and resizes the window and its close button
#   ends the program with status 0.
# SIGTERM ends every run with status 0 and nothing on stderr.
#
# usage: wayland.sh PROGRAM DESKTOP-ID [SCREENSHOT-FOLDER]   (the folder keeps the native Wayland
# screenshots)
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/lib/virtual-display.sh"
program=$1
desktop_id=$2
shots=${3:-}
# The caption and the places of the layout, written by the build beside the program.
source "$(dirname "$program")/../layout.env"
work=$(mktemp -d)
trap 'stop_program "${app_pid:-}"; stop_virtual_display; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

title="'$CAPTION' of $desktop_id"

# A point on an LED's lamp in screen coordinates, from the client area's corner cx, cy: the lamp
# lies flush with the control's left edge, centred on its middle row, at least 13 pixels across.
lamp() {
  local left=${1}_LEFT top=${1}_TOP height=${1}_HEIGHT
  echo $((cx + ${!left} + 6)) $((cy + ${!top} + ${!height} / 2))
}

start_program() { # start_program [ENV-ASSIGNMENTS...]
  env "$@" "$program" 2>"$work/stderr" &
  app_pid=$!
}

# wait_for_wayland_window: sets wx wy ww wh to the window's outer rectangle and cx cy to its client
# area's top-left corner, once weston shows it.
wait_for_wayland_window() {
  local geometry=
  for _ in $(seq 200); do
    geometry=$(wayland_window_geometry "$app_pid")
    [ -n "$geometry" ] && break
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended: $(cat "$work/stderr")"
    sleep 0.05
  done
  [ -n "$geometry" ] || fail "no Wayland window appeared"
  read -r wx wy ww wh cx cy <<<"$geometry"
}

ends_with_status_0() { # ends_with_status_0 WHAT
  for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill -0 "$app_pid" 2>/dev/null && fail "$1: the program still runs 5 s later"
  wait_program app_pid
  [ "$program_status" -eq 0 ] || fail "$1: status $program_status; stderr: $(cat "$work/stderr")"
  [ ! -s "$work/stderr" ] || fail "$1: the program wrote to stderr: $(cat "$work/stderr")"
  echo "$1: status 0, nothing on stderr"
}

sigterm_ends_it() {
  kill -TERM "$app_pid"
  ends_with_status_0 "$1, SIGTERM"
}

# The colour at a pixel of a PNG as "r,g,b", and whether it is near an expected one.
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
near() {
  local r g b
  IFS=, read -r r g b <<<"$1"
  [ $(((r - $2) * (r - $2) + (g - $3) * (g - $3) + (b - $4) * (b - $4))) -le 1200 ]
}

no_display_line() { # no_display_line WHAT ENV-ASSIGNMENTS...: one line naming both kinds, status 1
  local what=$1 status=0
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "$what: status $status, expected 1; stderr: $(cat "$work/err")"
  [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: not one line: $(cat "$work/out" "$work/err")"
  grep -q "X display" "$work/err" && grep -q "Wayland display" "$work/err" ||
    fail "$what: the line does not name both kinds of display: $(cat "$work/err")"
  echo "$what: status 1, $(cat "$work/err")"
}

# --- No display of either kind.
no_display_line "neither display set"
no_display_line "neither display reachable" DISPLAY="$(unused_x_display)" \
  WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR="$work"

# --- X and Wayland: the program takes X, where its window opens at its stored place.
start_wayland_display --xwayland
export XDG_SESSION_TYPE=wayland # as a desktop session says; Qt alone would then take Wayland
start_program
window=$(wait_for_program_window 200)
[ -n "$window" ] || fail "with X and Wayland, no X window appeared: $(cat "$work/stderr")"
[ -z "$(wayland_window_geometry "$app_pid")" ] || fail "with X and Wayland, the program made a native Wayland window"
echo "X and Wayland: an X client on Xwayland ($DISPLAY)"
sigterm_ends_it "X and Wayland"

# The user's QT_QPA_PLATFORM stands: Wayland although X is there.
start_program QT_QPA_PLATFORM=wayland
wait_for_wayland_window
echo "QT_QPA_PLATFORM=wayland with X there: a native Wayland window"
sigterm_ends_it "QT_QPA_PLATFORM=wayland"
stop_virtual_display

# --- Wayland only: a native Wayland client.
start_wayland_display
start_program
wait_for_wayland_window
sleep 1 # the first frames painted
[ "$(wayland_window_title "$app_pid")" = "$title" ] ||
  fail "the window is '$(wayland_window_title "$app_pid")', expected $title"
[ "${ww}x$wh" = "${FORM_WIDTH}x$FORM_HEIGHT" ] || fail "the window's outer size is ${ww}x$wh, expected ${FORM_WIDTH}x$FORM_HEIGHT"
wayland_screenshot "$work/wayland.png" || fail "weston-screenshooter saved nothing"
[ -z "$shots" ] || cp "$work/wayland.png" "$shots/wayland-native.png"
near "$(pixel "$work/wayland.png" $(lamp AbLED2))" 0 255 0 || fail "AbLED2 is not lit at start"
near "$(pixel "$work/wayland.png" $(lamp AbLED3))" 128 128 128 || fail "AbLED3 is not grey at start"
# Qt's own title bar above the client area: not weston's background, and the same colour across.
bar=$(pixel "$work/wayland.png" $((wx + ww / 3)) $((wy + 3)))
[ "$bar" = "$(pixel "$work/wayland.png" $((wx + 2 * ww / 3)) $((wy + 3)))" ] || fail "no title bar above the window"
# The fans turn: the right fan's tile changes between screenshots. It shows each of its six frames
# for 200 ms, so two shots 1.2 s apart may meet the same frame: a few tries.
fan="${Image9_WIDTH}x$Image9_HEIGHT+$((cx + Image9_LEFT))+$((cy + Image9_TOP))"
for _ in 1 2 3; do
  sleep 0.3
  wayland_screenshot "$work/later.png" || fail "weston-screenshooter saved nothing"
  changed=$(compare -metric AE "$work/wayland.png[$fan]" "$work/later.png[$fan]" null: 2>&1 || true)
  [[ $changed =~ ^[0-9]+$ ]] && [ "$changed" -gt 0 ] && break
done
[[ $changed =~ ^[0-9]+$ ]] && [ "$changed" -gt 0 ] || fail "the fans do not turn: $changed"
echo "Wayland only: $title, outer ${ww}x$wh at ($wx, $wy), title bar, start state and turning fans in the screenshots"
sigterm_ends_it "Wayland only"

# The user's QT_QPA_PLATFORM stands: X asked for where there is none gives the one line.
status=0
env QT_QPA_PLATFORM=xcb "$program" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] && grep -q "X display" "$work/err" || fail "QT_QPA_PLATFORM=xcb on Wayland only: status $status, $(cat "$work/err")"
echo "QT_QPA_PLATFORM=xcb on Wayland only: status 1, $(cat "$work/err")"
stop_virtual_display

# --- Wayland only, with real input through a nested weston.
start_virtual_display --screen 1280x1024x24
start_wayland_display --nested
start_program
wait_for_wayland_window
sleep 1
input() { DISPLAY=$input_display xdotool "$@"; }
screen() { DISPLAY=$input_display import -window root "${1:-$work/nested.png}"; }
# The tool-tip: a popup of the program's, once the pointer has come to rest on the stage button.
read -r bx by < <(lamp AbLED5)
input mousemove --sync $((cx + 500)) $((cy + 500)) sleep 0.3 mousemove --sync "$bx" "$by" \
  sleep 0.2 mousemove $((bx + 1)) $((by + 1)) sleep 1.2
weston-debug scene-graph | grep -q "role xdg_popup, PID $app_pid," || fail "no tool-tip over the stage button"
[ -z "$shots" ] || screen "$shots/wayland-tooltip.png"
input click 1 # the stage button
sleep 0.5
input key Home # the CO2 slider has the focus: 2000 ppm
sleep 0.5
screen
[ -z "$shots" ] || cp "$work/nested.png" "$shots/wayland-nested.png"
near "$(pixel "$work/nested.png" $(lamp AbLED3))" 0 255 0 || fail "a click on the stage button did not light AbLED3"
near "$(pixel "$work/nested.png" $(lamp AbLED7))" 255 0 0 || fail "Home did not turn AbLED7 red"
echo "Wayland only: a tool-tip, a click steps the stage, a key moves the focused slider"

# Moving and resizing by Qt's title bar and frame.
drag() { # drag X Y DX DY: a left-button drag, with time for each step to reach the program
  input mousemove --sync "$1" "$2" sleep 0.3 mousedown 1 sleep 0.3 mousemove --sync $(($1 + $3)) $(($2 + $4)) sleep 0.3 mouseup 1
}
drag $((wx + ww / 2)) $((wy + 10)) -60 40
sleep 0.3
read -r mx my _ <<<"$(wayland_window_geometry "$app_pid")"
[ "$mx,$my" = "$((wx - 60)),$((wy + 40))" ] || fail "dragging the title bar moved the window from ($wx, $wy) to ($mx, $my)"
drag $((mx + ww - 2)) $((my + wh - 2)) -198 -148
sleep 0.3
expected="$((ww - 198))x$((wh - 148))"
read -r wx wy ww wh _ <<<"$(wayland_window_geometry "$app_pid")"
[ "${ww}x$wh" = "$expected" ] || fail "dragging the corner gave ${ww}x$wh, expected $expected"
[ -z "$shots" ] || screen "$shots/wayland-resized.png"
echo "Wayland only: the title bar moves the window, the corner resizes it"

# The close button at the title bar's right end.
input mousemove --sync $((wx + ww - 15)) $((wy + 14)) click 1
ends_with_status_0 "Wayland only, the title bar's close button"
echo "wayland: all checks passed"
