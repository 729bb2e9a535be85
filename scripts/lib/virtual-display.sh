# shellcheck shell=bash
# Sourced by the scripts and tests that run the real program on a display of their own.
#
#   trap 'stop_program "${app_pid:-}"; stop_virtual_display' EXIT   # before anything starts
#   start_virtual_display --window-manager --screen 1440x1000x24
#   "$program" & app_pid=$!
#
#   start_wayland_display --xwayland    # or a Wayland session (weston) instead, with or without X
#
# start_virtual_display starts an X server (Xvfb) on a display number that the server picks itself,
# so that it never takes one that another program holds, and optionally a window manager; it
# returns once each of them is ready. stop_virtual_display ends, newest first, everything that this
# file started, and may be called when nothing was started. A Wayland compositor's start belongs
# here too, beside the X server's: it records its process in virtual_display_pids and its files in
# the same scratch folder, and the one stop ends it with the rest.
#
# The program under test is handled by the helpers below them: stop_program for clean-ups,
# wait_program to collect its exit status, wait_for_program_window and client_geometry.

virtual_display_pids=() # the processes started here, oldest first
virtual_display_dir=    # their scratch folder (mktemp), removed by stop_virtual_display
virtual_display_wm_pid= # the window manager among them, while one runs

# start_virtual_display [--window-manager] [--screen WxHxDEPTH]: exports DISPLAY for the program
# (on the X platform, whatever the caller's QT_QPA_PLATFORM or Wayland display) and a private
# XDG_RUNTIME_DIR.
start_virtual_display() {
  local screen=1280x1024x24 window_manager=0
  while (($#)); do
    case $1 in
      --screen) screen=$2; shift 2 ;;
      --window-manager) window_manager=1; shift ;;
      *) echo "start_virtual_display: unknown option $1" >&2; return 2 ;;
    esac
  done
  _virtual_display_scratch
  local number="$virtual_display_dir/x-display"
  # Xvfb writes the display number to the descriptor once it accepts connections. -noreset: by
  # default the server resets whenever its last client leaves, and a client that connects during
  # the reset is turned away; a short-lived probe (xprop, xdotool) that ends while the window
  # manager or the program is still connecting would make that start fail now and then.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$number" >"$virtual_display_dir/xvfb.log" 2>&1 &
  virtual_display_pids+=($!)
  _virtual_display_wait "Xvfb" "$!" "$virtual_display_dir/xvfb.log" test -s "$number" || return 1
  DISPLAY=":$(head -n1 "$number")"
  export DISPLAY
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY

  ((window_manager)) || return 0
  start_window_manager
}

# start_window_manager: starts a window manager on the display of start_virtual_display, for a
# caller that runs some programs without one first; stop_window_manager ends it again (and
# stop_virtual_display ends it with the rest).
start_window_manager() {
  openbox --sm-disable >"$virtual_display_dir/openbox.log" 2>&1 &
  virtual_display_wm_pid=$!
  virtual_display_pids+=($!)
  # A window manager that conforms to the desktop conventions names its check window on the root
  # window once it manages the screen; a program started before that opens unframed.
  _virtual_display_wait "the window manager" "$!" "$virtual_display_dir/openbox.log" _virtual_display_has_wm
}

stop_window_manager() {
  [ -n "$virtual_display_wm_pid" ] || return 0
  stop_program "$virtual_display_wm_pid"
  # The server keeps the root window's properties (it does not reset), so the next manager's
  # start must not find this one's check window there.
  xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null || true
  local kept=() pid
  for pid in "${virtual_display_pids[@]}"; do
    [ "$pid" = "$virtual_display_wm_pid" ] || kept+=("$pid")
  done
  virtual_display_pids=("${kept[@]}")
  virtual_display_wm_pid=
}

# start_wayland_display [--xwayland] [--nested] [--screen WxH]: starts weston, and returns once
# clients can connect and its shell is up. It exports WAYLAND_DISPLAY for the program, and DISPLAY
# only with --xwayland (weston's X server for X clients; otherwise DISPLAY is unset), so that the
# program sees a Wayland session with or without X. With --debug always on, `weston-screenshooter`
# saves its output and `weston-debug scene-graph` lists the windows with titles, ids and places.
#   --nested  weston draws into a window on the X display of start_virtual_display instead of
#             headless: input sent there with xdotool reaches Wayland clients as a user's would.
#             That X display stays in input_display for xdotool.
#   --screen  the output's size (default 1280x1024).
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
  _virtual_display_scratch
  local log="$virtual_display_dir/weston.log" args=(--use-pixman --debug --socket=wayland-0 --idle-time=0
    --width="${screen%x*}" --height="${screen#*x}")
  if ((nested)); then
    [ -n "${DISPLAY:-}" ] || { echo "start_wayland_display --nested: start_virtual_display first" >&2; return 2; }
    input_display=$DISPLAY
    args+=(--backend=x11-backend.so)
  else
    args+=(--backend=headless-backend.so)
  fi
  ((xwayland)) && args+=(--xwayland)
  (cd "$virtual_display_dir" && exec weston "${args[@]}") >"$log" 2>&1 &
  virtual_display_pids+=($!)
  # Clients that come before the shell get no window on screen.
  _virtual_display_wait "weston" "$!" "$log" grep -q "launching '.*weston-desktop-shell'" "$log" || return 1
  _virtual_display_wait "weston" "$!" "$log" test -S "$XDG_RUNTIME_DIR/wayland-0" || return 1
  export WAYLAND_DISPLAY=wayland-0
  unset QT_QPA_PLATFORM DISPLAY
  if ((xwayland)); then
    _virtual_display_wait "Xwayland" "$!" "$log" grep -q "xserver listening on display" "$log" || return 1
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

stop_virtual_display() {
  local i
  for ((i = ${#virtual_display_pids[@]} - 1; i >= 0; i--)); do
    stop_program "${virtual_display_pids[i]}"
  done
  virtual_display_pids=()
  virtual_display_wm_pid=
  [ -z "$virtual_display_dir" ] || rm -rf "$virtual_display_dir"
  virtual_display_dir=
}

# stop_program [PID]: ends a process that this shell started and has not waited for yet: SIGTERM,
# and SIGKILL if it still runs 3 s later. Nothing happens for an empty PID, so a clean-up can call
# it for a program that was never started or has already been waited for (its PID set empty).
stop_program() {
  [ -n "${1:-}" ] || return 0
  kill "$1" 2>/dev/null || true
  for _ in $(seq 60); do
    _process_running "$1" || break
    sleep 0.05
  done
  # Until the wait below, PID is still ours (a zombie at worst), so SIGKILL cannot reach another.
  if _process_running "$1"; then kill -KILL "$1" 2>/dev/null || true; fi
  wait "$1" 2>/dev/null || true
}

# wait_program VAR: waits for the program whose PID the variable VAR holds, sets program_status
# to its exit status and empties VAR, since that PID is no longer ours to end.
# shellcheck disable=SC2034 # program_status is the caller's to read
wait_program() {
  local -n pid_variable=$1
  program_status=0
  wait "$pid_variable" || program_status=$?
  pid_variable=
}

# wait_for_program_window TRIES [PID]: waits up to TRIES × 50 ms for the program's visible main
# window and prints its id, or nothing when it did not appear or the process PID ended first.
wait_for_program_window() {
  local tries=$1 pid=${2:-} found=
  for _ in $(seq "$tries"); do
    found=$(xdotool search --onlyvisible --name "^${CAPTION:?source <build>/layout.env first}\$" 2>/dev/null | head -n1 || true)
    [ -n "$found" ] && break
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  echo "$found"
}

# unused_x_display: prints a display name at which no X server of this machine answers now, for
# checking what the program does where there is none.
unused_x_display() {
  local n=1000
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  echo ":$n"
}

# client_geometry WINDOW: prints "X Y WIDTH HEIGHT" of the window's client area on the screen.
client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
                           /Width:/ {w = $2} /Height:/ {h = $2} END {print x, y, w, h}'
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
  local shots="$virtual_display_dir/shots"
  rm -rf "$shots"
  mkdir -p "$shots"
  (cd "$shots" && weston-screenshooter) >/dev/null 2>&1 || return 1
  mv "$shots"/*.png "$1"
}

# The scratch folder also holds a runtime folder of our own, so that neither Qt nor a compositor
# falls back to a shared one or complains that there is none.
_virtual_display_scratch() {
  [ -z "$virtual_display_dir" ] || return 0
  virtual_display_dir=$(mktemp -d)
  mkdir -m 700 "$virtual_display_dir/runtime"
  export XDG_RUNTIME_DIR="$virtual_display_dir/runtime"
}

# _virtual_display_wait WHAT PID LOG COMMAND...: retries COMMAND every 50 ms for up to 10 s; fails
# at once when the process PID has ended, and shows its LOG.
_virtual_display_wait() {
  local what=$1 pid=$2 log=$3
  shift 3
  for _ in $(seq 200); do
    "$@" && return 0
    _process_running "$pid" || break
    sleep 0.05
  done
  echo "FAIL: $what did not start: $(cat "$log")" >&2
  return 1
}

# _process_running PID: true while PID exists and has not ended (kill -0 also succeeds for a
# process that has ended and was not waited for yet).
_process_running() {
  local state
  state=$(sed -n 's/^State:[[:space:]]*\(.\).*/\1/p' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

_virtual_display_has_wm() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
