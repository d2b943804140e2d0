#!/usr/bin/env bash
# Builds the program and starts it from its folder build/app.
# Without a display it runs on Qt's VNC platform: connect a VNC viewer to
# localhost:5900 to see and use the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh --target sp_app sp_fresh_db sp_resources
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  export QT_QPA_PLATFORM="vnc:size=1280x800"
  echo "No display: the program runs on VNC; connect a viewer to localhost:5900."
fi
exec build/app/sp_app "$@"
