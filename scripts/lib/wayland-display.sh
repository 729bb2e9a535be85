# Sourced beside virtual-display.sh by the scripts and tests that run the real program on a
# Wayland compositor of their own (weston).
#
#   trap stop_wayland_display EXIT      # (or a clean-up that calls it) before anything starts
#   start_wayland_display --xwayland    # headless weston with an X server for X clients
#
# start_wayland_display starts weston in a runtime folder of its own, so that its socket can never
# meet another compositor's, and returns once clients can connect and its shell is up. It exports
# WAYLAND_DISPLAY and XDG_RUNTIME_DIR for the program, and DISPLAY only with --xwayland (otherwise
# unsets it), so that the program sees a Wayland session with or without X.
#
#   --nested        weston draws into a window on the X display that DISPLAY names (start one with
#                   start_virtual_display first) instead of headless: input sent to that X display
#                   with xdotool reaches Wayland clients as a user's would. The X display stays in
#                   input_display for xdotool; DISPLAY is unset for the program.
#   --screen WxH    the output's size (default 1280x1024).
# With --debug always on, `weston-screenshooter` saves the output as a PNG and
# `weston-debug scene-graph` lists the windows with their titles, application ids and places.

wayland_display_pids=() # weston, then anything else started here
wayland_display_dir=    # its scratch folder, removed by stop_wayland_display
input_display=          # with --nested: the X display that carries input to weston

start_wayland_display() {
  local screen=1280x1024 xwayland=0 nested=0
  while (($#)); do
    case $1 in
      --screen) screen=$2; shift 2 ;;
      --xwayland) xwayland=1; shift ;;
      --nested) nested=1; shift ;;
      *) echo "start_wayland_display: unknown option $1" >&2; return 2 ;;
    esac
  done
  [ -n "$wayland_display_dir" ] || wayland_display_dir=$(mktemp -d)
  export XDG_RUNTIME_DIR="$wayland_display_dir/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  local log="$wayland_display_dir/weston.log" args=(--use-pixman --debug --socket=wayland-0 --idle-time=0
    --width="${screen%x*}" --height="${screen#*x}")
  if ((nested)); then
    [ -n "${DISPLAY:-}" ] || { echo "start_wayland_display --nested: no X display to draw into" >&2; return 2; }
    input_display=$DISPLAY
    args+=(--backend=x11-backend.so)
  else
    args+=(--backend=headless-backend.so)
  fi
  ((xwayland)) && args+=(--xwayland)
  (cd "$wayland_display_dir" && exec weston "${args[@]}") >"$log" 2>&1 &
  wayland_display_pids+=($!)
  local pid=$!
  _wayland_display_wait "$pid" "$log" test -S "$XDG_RUNTIME_DIR/wayland-0" || return 1
  # Clients that come before the shell get no window on screen.
  _wayland_display_wait "$pid" "$log" grep -q "launching '.*weston-desktop-shell'" "$log" || return 1
  export WAYLAND_DISPLAY=wayland-0
  unset QT_QPA_PLATFORM DISPLAY
  if ((xwayland)); then
    _wayland_display_wait "$pid" "$log" grep -q "xserver listening on display" "$log" || return 1
    DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$log" | head -n1)
    export DISPLAY
  fi
  sleep 0.3 # the shell's panel and background, so that a new window is not placed under them
  ((nested)) || return 0
  # weston moves its pointer by the difference between one X pointer position and the last, and
  # keeps it on its output: pushing the pointer into two opposite corners makes the two agree.
  local w=${screen%x*} h=${screen#*x}
  DISPLAY=$input_display xdotool mousemove 0 0 sleep 0.1 mousemove $((w - 1)) $((h - 1)) sleep 0.1 \
    mousemove 0 0 sleep 0.1 mousemove $((w / 2)) $((h - 1))
}

stop_wayland_display() {
  local i
  for ((i = ${#wayland_display_pids[@]} - 1; i >= 0; i--)); do
    kill "${wayland_display_pids[i]}" 2>/dev/null || true
    wait "${wayland_display_pids[i]}" 2>/dev/null || true
  done
  wayland_display_pids=()
  [ -z "$wayland_display_dir" ] || rm -rf "$wayland_display_dir"
  wayland_display_dir=
}

# wayland_window_geometry PID: prints "X Y WIDTH HEIGHT CX CY" for the top-level window of process
# PID as weston places it: its outer rectangle (a frame that the program draws included) and the
# top-left corner of its opaque part, the client area; nothing while it has no window.
wayland_window_geometry() {
  weston-debug scene-graph 2>/dev/null | awk -v pid="$1" '
    /View [0-9]+ \(role xdg_toplevel, PID / { mine = index($0, "PID " pid ",") > 0; next }
    mine && /position:/ { gsub(/[(),>-]/, " "); outer = $2 " " $3 " " ($4 - $2) " " ($5 - $3) }
    mine && /opaque:/ { gsub(/[(),>:-]/, " "); print outer, $2, $3; exit }'
}

# wayland_window_title PID: prints "'TITLE' of APP-ID" of the top-level window of process PID.
wayland_window_title() {
  weston-debug scene-graph 2>/dev/null |
    sed -n "s/.*role xdg_toplevel, PID $1, .*top-level window \(.*\), 0x.*/\1/p" | head -n1
}

# wayland_screenshot FILE: saves what weston's output shows as a PNG.
wayland_screenshot() {
  local shots="$wayland_display_dir/shots"
  rm -rf "$shots"
  mkdir -p "$shots"
  (cd "$shots" && weston-screenshooter) >/dev/null 2>&1 || return 1
  mv "$shots"/*.png "$1"
}

# _wayland_display_wait PID LOG COMMAND...: retries COMMAND every 50 ms for up to 10 s; fails at
# once when weston (PID) has ended, and shows its LOG.
_wayland_display_wait() {
  local pid=$1 log=$2
  shift 2
  for _ in $(seq 200); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "FAIL: weston did not start: $(tail -n 20 "$log")" >&2
  return 1
}
