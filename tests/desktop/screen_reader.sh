#!/usr/bin/env bash
# The program as a screen reader sees it: on a private session bus with the desktop's accessibility
# bus (at-spi-bus-launcher) and a private Xvfb with a window manager, read over the bus with the
# library that screen readers use (pyatspi). The sliders say the CO2-Konzentration and humidity
# they set, the readings and the speed caption their text, the stage button its stage; then real
# input (xdotool) changes them, the changes reach the bus as events, and they read anew.
#
# usage: screen_reader.sh PROGRAM
set -euo pipefail
# A session bus of our own, never the desktop's: the script runs itself again inside one.
if [ -z "${AERIS_PRIVATE_BUS:-}" ]; then
  exec env AERIS_PRIVATE_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/lib/virtual-display.sh"
program=$1
# The caption and the places of the layout, written by the build beside the program.
source "$(dirname "$program")/../layout.env"
probe=("/usr/bin/python3" "$here/atspi_probe.py")
work=$(mktemp -d)
trap 'stop_program "${app_pid:-}"; stop_program "${watch_pid:-}"; stop_program "${bus_pid:-}"; stop_virtual_display; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

start_virtual_display --window-manager --screen 1440x1000x24
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus_pid=$!
sleep 0.5

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$work/stderr" &
app_pid=$!
window=$(wait_for_program_window 200)
[ -n "$window" ] || fail "the window did not appear: $(cat "$work/stderr")"
sleep 0.5
read -r cx cy _ < <(client_geometry "$window")

# first_missing FILE LINE...: the first LINE that is not a whole line of FILE, or nothing.
first_missing() {
  local file=$1 line
  shift
  for line in "$@"; do
    grep -qxF "$line" "$file" || { echo "$line"; return; }
  done
}

# reads_as LINE...: every line is among what the bus says of the program, within a few seconds.
# One walk of the tree can miss an object (the program's side answers a child lazily, and the bus
# may time out on it while the program is busy), so read again until all are there.
reads_as() {
  local missing
  for _ in $(seq 20); do
    "${probe[@]}" read >"$work/read.txt" || fail "cannot read the program over the bus"
    missing=$(first_missing "$work/read.txt" "$@")
    [ -z "$missing" ] && return 0
    sleep 0.25
  done
  fail "the bus does not say '$missing'; it says:
$(cat "$work/read.txt")"
}
T=$'\t'

reads_as \
  "slider${T}CO2-Konzentration${T}value=875 min=500 max=2000 step=15" \
  "slider${T}Relative Luftfeuchte${T}value=50 min=50 max=80 step=1" \
  "label${T}CO2 am Sensor${T}text=875 ppm CO2" \
  "label${T}CO2 in ppm${T}text=875" \
  "label${T}Luftfeuchte am Fühler${T}text=50% r.LF." \
  "label${T}Luftfeuchte-Anzeige${T}text=50% Rel." \
  "label${T}Lüfterdrehzahl${T}text=low" \
  "push button${T}Lüftungsstufe, Stufe 1 von 3"
echo "at start: the sliders, readings, speed caption and stage button read as they show"

# Real input while a listener hears the bus: a click on the stage button, the CO2 slider (it has
# the focus) up one step, Tab, and the humidity slider up one step.
# The listener is stopped once every expected event is in, or after 30 s (it would end by itself
# later).
"${probe[@]}" watch 60 >"$work/events.txt" &
watch_pid=$!
for _ in $(seq 100); do grep -q listening "$work/events.txt" 2>/dev/null && break; sleep 0.05; done
xdotool windowactivate --sync "$window"
xdotool mousemove --sync $((cx + AbLED5_LEFT + AbLED5_WIDTH / 2)) $((cy + AbLED5_TOP + AbLED5_HEIGHT / 2)) click 1
sleep 0.2
xdotool key Up
sleep 0.2
xdotool key Tab
sleep 0.2
xdotool key Up

expected_events=(
  "object:property-change:accessible-value${T}CO2-Konzentration"
  "object:property-change:accessible-value${T}Relative Luftfeuchte"
  "object:property-change:accessible-name${T}Lüftungsstufe, Stufe 2 von 3"
)
for reading in "CO2 am Sensor" "CO2 in ppm" "Luftfeuchte am Fühler" "Luftfeuchte-Anzeige" "Lüfterdrehzahl"; do
  expected_events+=("object:text-changed:insert${T}$reading")
done
for _ in $(seq 300); do
  [ -n "$(first_missing "$work/events.txt" "${expected_events[@]}")" ] || break
  sleep 0.1
done
stop_program "$watch_pid"
watch_pid=
unheard=$(first_missing "$work/events.txt" "${expected_events[@]}")
[ -z "$unheard" ] || fail "no '$unheard' event reached the bus; heard:
$(sort -u "$work/events.txt")"
echo "the changes reached the bus as events"

# Stage 2 is the highest demand (890 ppm and 51 % are low): the fans at "medium".
reads_as \
  "slider${T}CO2-Konzentration${T}value=890 min=500 max=2000 step=15" \
  "slider${T}Relative Luftfeuchte${T}value=51 min=50 max=80 step=1" \
  "label${T}CO2 am Sensor${T}text=890 ppm CO2" \
  "label${T}CO2 in ppm${T}text=890" \
  "label${T}Luftfeuchte am Fühler${T}text=51% r.LF." \
  "label${T}Luftfeuchte-Anzeige${T}text=51% Rel." \
  "label${T}Lüfterdrehzahl${T}text=medium" \
  "push button${T}Lüftungsstufe, Stufe 2 von 3"
echo "after input: they read as they show"

kill -TERM "$app_pid"
wait_program app_pid
[ "$program_status" -eq 0 ] || fail "SIGTERM ended the program with status $program_status"
echo "screen reader: all checks passed"
