#!/usr/bin/env bash
# Installs what is missing, builds and starts Vindara. Without a display it runs on a virtual
# X display and saves a screenshot of the window.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
tools/build.sh
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/Vindara/vindara "$@"
fi
shot="$PWD/build/vindara-screenshot.png"
tools/screenshot.sh "$shot" "$@"
echo "No display: Vindara ran on a virtual X display; screenshot saved to $shot"
