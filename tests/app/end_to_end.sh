#!/usr/bin/env bash
# Runs the real program on Xvfb under a window manager and operates it as a user would:
# checks where the window opens, its titles, a click on the stage button and a slider key,
# then closes it with Alt+F4 and ends a second run with SIGTERM.
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/virtual-display.sh"
program=$1
# The caption and the places of the layout, written by the build beside the program.
source "$(dirname "$program")/../layout.env"
work=$(mktemp -d)
trap 'stop_program "${app_pid:-}"; stop_virtual_display; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

start_virtual_display --window-manager

start_program() {
  "$program" &
  app_pid=$!
  window=$(wait_for_program_window 100)
  [ -n "$window" ] || fail "the window did not appear"
  sleep 0.7 # let the window manager frame it and the first paint land
}

pixel() { # pixel X Y (screen coordinates) as "r,g,b"
  import -window root "$work/shot.png"
  convert "$work/shot.png" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
near() { # near "r,g,b" r g b
  IFS=, read -r r g b <<<"$1"
  [ $(( (r-$2)*(r-$2) + (g-$3)*(g-$3) + (b-$4)*(b-$4) )) -le 1200 ]
}

start_program

# Titles: the caption in the title bar; the program's file name as icon title and class.
[ "$(xdotool getwindowname "$window")" = "$CAPTION" ] || fail "caption is '$(xdotool getwindowname "$window")'"
xprop -id "$window" _NET_WM_ICON_NAME | grep -q '"aeris400"' || fail "icon title: $(xprop -id "$window" _NET_WM_ICON_NAME)"
xprop -id "$window" WM_CLASS | grep -q '"aeris400"' || fail "class: $(xprop -id "$window" WM_CLASS)"

# The outer frame at its stored place and size: the client rectangle plus the frame extents
# that the window manager reports.
read -r cx cy cw ch < <(client_geometry "$window")
read -r el er et eb < <(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')
fx=$((cx - el))
fy=$((cy - et))
outer_w=$((cw + el + er))
outer_h=$((ch + et + eb))
echo "frame at ($fx, $fy), outer ${outer_w}x${outer_h}, client ${cw}x${ch} at ($cx, $cy)"
[ "$fx,$fy" = "$FORM_LEFT,$FORM_TOP" ] || fail "outer top-left is ($fx, $fy), expected ($FORM_LEFT, $FORM_TOP)"
[ "$outer_w" -eq "$FORM_WIDTH" ] || fail "outer width $outer_w, expected $FORM_WIDTH"
[ "$outer_h" -eq "$FORM_HEIGHT" ] || fail "outer height $outer_h, expected $FORM_HEIGHT"

# A point on an LED's lamp, in screen coordinates: the lamp lies flush with the control's left
# edge, centred on its middle row, and is at least 13 pixels across.
lamp() {
  local left=${1}_LEFT top=${1}_TOP height=${1}_HEIGHT
  echo $((cx + ${!left} + 6)) $((cy + ${!top} + ${!height} / 2))
}

# Start state: stage 1 (first switch lamp lit, second grey), board stage lamp green.
near "$(pixel $(lamp AbLED2))" 0 255 0 || fail "AbLED2 is not lit at start"
near "$(pixel $(lamp AbLED3))" 128 128 128 || fail "AbLED3 is not grey at start"

# A click on the stage button: stage 2, the second lamp lights and the board lamp turns orange.
xdotool mousemove --sync $(lamp AbLED5) click 1
sleep 0.3
near "$(pixel $(lamp AbLED3))" 0 255 0 || fail "AbLED3 did not light after a click"
near "$(pixel $(lamp AbLED1))" 255 159 0 || fail "AbLED1 did not turn orange after a click"

# Home on the focused CO2 slider: 2000 ppm, the board's CO2 lamp turns red.
xdotool key Home
sleep 0.3
near "$(pixel $(lamp AbLED7))" 255 0 0 || fail "AbLED7 did not turn red after Home"

# Alt+F4 closes the window and the program ends with status 0.
xdotool windowactivate --sync "$window" key alt+F4
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
wait_program app_pid
[ "$program_status" -eq 0 ] || fail "closing the window ended the program with status $program_status"

# SIGTERM ends it cleanly too.
start_program
kill -TERM "$app_pid"
wait_program app_pid
[ "$program_status" -eq 0 ] || fail "SIGTERM ended the program with status $program_status"
echo "end-to-end: all checks passed"
