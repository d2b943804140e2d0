#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test.
# Does nothing when everything is already there.
set -euo pipefail
PKGS=(build-essential cmake ninja-build ccache pkg-config lld
      qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6sql6-sqlite libqt6opengl6-dev
      qt6-qpa-plugins libgl-dev
      libsqlite3-dev sqlite3 libxlsxwriter-dev libminizip-dev libsodium-dev
      fonts-wqy-microhei qt6-translations-l10n libspreadsheet-writeexcel-perl
      adwaita-icon-theme)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
