#!/usr/bin/env bash
# Configures and builds the program and its tests in build/ (with Ninja when
# it is installed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-deps.sh
generator="Unix Makefiles"
if command -v ninja >/dev/null 2>&1; then
  generator="Ninja"
fi
# A build/ configured with another generator is configured anew (its objects
# are rebuilt; the program's folder build/app and its database are kept).
if [ -f build/CMakeCache.txt ] && ! grep -qx "CMAKE_GENERATOR:INTERNAL=$generator" build/CMakeCache.txt; then
  rm -rf build/CMakeCache.txt build/CMakeFiles
fi
cmake -S . -B build -G "$generator" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" "$@"
