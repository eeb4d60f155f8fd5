#!/usr/bin/env bash
# Installs what is missing, builds and starts Vindara. Without a display it runs on a virtual
# X display and saves a screenshot of the window.
set -euo pipefail
cd "$(dirname "$0")"
# Qt wants a private runtime folder; a session without one (a console, ssh) gets its own.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi
tools/install-deps.sh
tools/build.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  build/Vindara/vindara "$@"
  exit
fi
shot="$PWD/build/vindara-screenshot.png"
tools/screenshot.sh "$shot" "$@"
echo "No display: Vindara ran on a virtual X display; screenshot saved to $shot"
