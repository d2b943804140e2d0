#!/usr/bin/env bash
# Takes screenshots of the program's windows as a user meets them, on a
# virtual X display (Xvfb) of a real screen's size: the introduction and
# login windows, the main window with its tile page, every window and dialog
# of the main menu (lists, reports with their criteria dialogs, permissions,
# backup ...), the entry, edit and search dialogs, the pickers and the print
# previews that the lists open. The screen has a desktop's taskbar, 40 pixels
# along its bottom (declared as the screen's work area and drawn dark): the
# windows are placed clear of it.
#
# The windows are driven by the tool sp_screens from a program folder of its
# own: a fresh database with a few sample rows (scripts/screenshot-data.sql),
# the report and spreadsheet templates and the pictures.
#
# Usage: bash scripts/screenshot.sh [output folder]
#   default output: build/screenshots/<W>x<H>/NN-<window>.png
#   SP_BUILD_DIR=<dir>  use an existing build (default: build/, built when needed)
#   SP_SCREENS="1366x768 1920x1080"  the screen sizes (default 1366x768)
#   SP_SCREENS_ONLY="sp_nfcgeb_frm N525"  only these main-menu windows (form
#                     or menu handler names); the start windows are always taken
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD=${SP_BUILD_DIR:-$ROOT/build}
OUT=${1:-$BUILD/screenshots}
SCREENS=${SP_SCREENS:-1366x768}

# Tools: the virtual display and the database shell.
missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v sqlite3 >/dev/null || missing+=(sqlite3)
command -v xprop >/dev/null || missing+=(x11-utils)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -x "$BUILD/tools/sp_screens" ] || [ ! -f "$BUILD/db/sp_data.pdb" ]; then
  if [ -n "${SP_BUILD_DIR:-}" ]; then
    echo "No sp_screens in $BUILD/tools" >&2; exit 1
  fi
  bash scripts/build.sh --target sp_screens sp_fresh_db sp_resources
fi

XVFB_PID=""; APPDIR=""
cleanup() {
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  [ -n "$APPDIR" ] && rm -rf "$APPDIR"
  return 0 # the run's own status stands, not the last test's here
}
trap cleanup EXIT

for SCREEN in $SCREENS; do
  # A program folder of its own: the tool, a fresh database with sample rows,
  # the templates and the pictures.
  APPDIR=$(mktemp -d /tmp/sp_screenshot.XXXXXX)
  cp "$BUILD/tools/sp_screens" "$APPDIR/"
  cp "$BUILD/db/sp_data.pdb" "$APPDIR/sp_data.pdb"
  sqlite3 "$APPDIR/sp_data.pdb" < scripts/screenshot-data.sql
  cp -r "$ROOT/resources/report" "$ROOT/resources/excel" "$APPDIR/"
  cp "$ROOT"/resources/pictures/*.jpg "$APPDIR/"

  # A free display number.
  NUM=99
  while [ -e "/tmp/.X11-unix/X$NUM" ] || [ -e "/tmp/.X$NUM-lock" ]; do NUM=$((NUM + 1)); done
  # -noreset: the display keeps the root window's properties (the work area
  # below) when the client that set them leaves.
  Xvfb ":$NUM" -screen 0 "${SCREEN}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$NUM" ] && break; sleep 0.1; done
  # The work area a desktop with a 40-pixel taskbar at the bottom leaves.
  DISPLAY=":$NUM" xprop -root -format _NET_WORKAREA 32cccc -set _NET_WORKAREA "0, 0, ${SCREEN%x*}, $((${SCREEN#*x} - 40))"

  DEST="$OUT/$SCREEN"
  rm -rf "$DEST"; mkdir -p "$DEST"
  (cd "$APPDIR" && DISPLAY=":$NUM" QT_QPA_PLATFORM=xcb ./sp_screens "$DEST" ${SP_SCREENS_ONLY:-}) >"$DEST/sp_screens.log" 2>&1 || {
    echo "sp_screens failed; see $DEST/sp_screens.log" >&2; exit 1; }
  echo "Screenshots at ${SCREEN}: $DEST ($(ls "$DEST"/*.png | wc -l) windows)"

  kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; XVFB_PID=""
  rm -rf "$APPDIR"; APPDIR=""
done
