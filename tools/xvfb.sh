# Sourced by the screenshot scripts: start_xvfb starts a virtual X display and sets DISPLAY and
# xvfb_pid. Xvfb chooses a free display itself (-displayfd), so a busy machine never hands us
# someone else's; when it fails, its own messages are shown and the script stops.
start_xvfb() {
  local log fifo number=""
  log=$(mktemp)
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" >/dev/null 2>"$log" &
  xvfb_pid=$!
  # The display number arrives on the pipe once the server is ready; nothing if it died.
  read -r -t 30 number <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$number" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
  export DISPLAY=":$number"
}
