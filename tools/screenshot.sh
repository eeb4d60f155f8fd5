#!/usr/bin/env bash
# Starts Vindara on a fresh virtual X display, waits for its window and saves a screenshot.
# Usage: tools/screenshot.sh OUT.png [vindara arguments...]
# VINDARA_PROGRAM names another program to start (default build/Vindara/vindara).
set -euo pipefail
out=$1; shift
cd "$(dirname "$0")/.."
program=${VINDARA_PROGRAM:-build/Vindara/vindara}
. tools/xvfb.sh
app=""
trap 'kill $app $xvfb_pid 2>/dev/null || true' EXIT
start_xvfb
"$program" "$@" &
app=$!
window=""
for _ in $(seq 50); do
  window=$(xdotool search --name ' — Vindara$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
  kill -0 "$app" 2>/dev/null || { echo "Vindara ended before its window appeared" >&2; exit 1; }
  sleep 0.2
done
[ -n "$window" ] || { echo "the main window did not appear" >&2; exit 1; }
sleep 1
import -window root "$out"
