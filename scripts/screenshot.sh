#!/usr/bin/env bash
# Takes a screenshot of the main window as a user first meets it: the program
# starts on a virtual X display (Xvfb) from a temporary program folder with a
# fresh database, the introduction window is passed with "进入系统&Y" and the
# administrator logs in with the empty password, all by simulated keys
# (xdotool). The program itself has no scripted-login switch.
#
# Usage: bash scripts/screenshot.sh [output.png]
#   default output: build/screenshot-main.png
#   SP_BUILD_DIR=<dir>  use an existing build (default: build/, built when needed)
#   SP_SCREEN=WxH       screen size (default 1280x800)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=${SP_BUILD_DIR:-$ROOT/build}
OUT=${1:-$BUILD/screenshot-main.png}
SCREEN=${SP_SCREEN:-1280x800}

# Tools: the virtual display, the key simulator and ImageMagick's import.
missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
[ -x /usr/bin/import ] || missing+=(imagemagick)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -x "$BUILD/app/sp_app" ] || [ ! -f "$BUILD/db/sp_data.pdb" ]; then
  if [ -n "${SP_BUILD_DIR:-}" ]; then
    echo "No program in $BUILD/app" >&2; exit 1
  fi
  bash scripts/build.sh --target sp_app sp_fresh_db sp_resources
fi

# A program folder of its own: the program, a fresh database, the pictures.
APPDIR=$(mktemp -d /tmp/sp_screenshot.XXXXXX)
XVFB_PID=""; APP_PID=""
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$APPDIR"
}
trap cleanup EXIT
cp "$BUILD/app/sp_app" "$APPDIR/"
cp "$BUILD/db/sp_data.pdb" "$APPDIR/sp_data.pdb"
cp "$ROOT"/resources/pictures/*.jpg "$APPDIR/"

# A free display number.
NUM=99
while [ -e "/tmp/.X11-unix/X$NUM" ] || [ -e "/tmp/.X$NUM-lock" ]; do NUM=$((NUM + 1)); done
Xvfb ":$NUM" -screen 0 "${SCREEN}x24" -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
export DISPLAY=":$NUM"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Waits (up to 30 s) for a visible window whose title matches the pattern $1.
window() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  echo "Window \"$1\" did not appear" >&2
  return 1
}

(cd "$APPDIR" && QT_QPA_PLATFORM=xcb exec ./sp_app) >"$APPDIR/sp_app.log" 2>&1 &
APP_PID=$!

# The splash (3 s), then the introduction: "进入系统&Y".
INTRO=$(window "^系统简介$")
sleep 0.5
xdotool windowfocus --sync "$INTRO"
xdotool key --clearmodifiers alt+y

# The login: the password field has the focus; Enter logs the administrator in.
LOGIN=$(window "^操作员登录$")
sleep 0.5
xdotool windowfocus --sync "$LOGIN"
xdotool key --clearmodifiers Return

# The main window (its title shows the maximised tile page: "Velmora软件 -
# [主界面]"). There is no window manager on the virtual display, so it is
# given the whole screen the way a maximised window would have it.
MAIN=$(window "^Velmora软件( - .*)?$")
xdotool windowmove "$MAIN" 0 0 windowsize "$MAIN" 100% 100%
xdotool windowfocus --sync "$MAIN" || true
sleep 2 # the clock ticks, the tile page is painted

mkdir -p "$(dirname "$OUT")"
import -window root "$OUT"
echo "Screenshot of the main window: $OUT"
