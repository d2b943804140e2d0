#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and test.
# Does nothing when everything is already there.
set -euo pipefail
PKGS=(build-essential cmake ninja-build ccache pkg-config lld
      qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6sql6-sqlite libqt6opengl6-dev
      qt6-qpa-plugins libgl-dev
      libsqlite3-dev sqlite3 libxlsxwriter-dev libminizip-dev libsodium-dev
      fonts-wqy-microhei qt6-translations-l10n libspreadsheet-writeexcel-perl)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# The package holding the full-colour 24×24 icon set of the command pictures
# (cmake/BarPictures.cmake): adwaita-icon-theme-legacy where the distribution
# has it (Debian 13), else adwaita-icon-theme (Debian 12). An
# adwaita-icon-theme of version 46 or later no longer holds the set, which
# tells the answer before apt has read the package lists.
icon_set_package() {
  local version
  if installed adwaita-icon-theme-legacy || apt-cache show adwaita-icon-theme-legacy >/dev/null 2>&1; then
    echo adwaita-icon-theme-legacy
  elif version=$(dpkg-query -W -f='${Version}' adwaita-icon-theme 2>/dev/null) && [ -n "$version" ] &&
       dpkg --compare-versions "$version" ge 46~; then
    echo adwaita-icon-theme-legacy
  else
    echo adwaita-icon-theme
  fi
}

missing_packages() {
  local p
  for p in "${PKGS[@]}" "$(icon_set_package)"; do
    installed "$p" || echo "$p"
  done
}

mapfile -t missing < <(missing_packages)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  # Asked again: with the lists read, apt knows whether the distribution has
  # the icon set's package of its own.
  mapfile -t missing < <(missing_packages)
  [ ${#missing[@]} -eq 0 ] || $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
