#!/usr/bin/env bash
# Installs what is missing, then configures and builds.
# Sourced by scripts/run, scripts/test and scripts/fuzz, which may set first:
#   BUILD           the build folder (default: $LUMENO_BUILD_DIR, else build/)
#   EXTRA_PACKAGES  Debian packages they need besides those of the build
#   CMAKE_OPTIONS   the configure options (default: a Release build)
#   BUILD_TARGETS   the targets to build (default: all)
#   SETUP_INSTALL_ONLY=1  only install what is missing
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD:-${LUMENO_BUILD_DIR:-$ROOT/build}}"

PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libsqlite3-dev libicu-dev libcups2-dev
          libbenchmark-dev fonts-liberation appstream desktop-file-utils xvfb xauth cups printer-driver-cups-pdf poppler-utils
          qt6-translations-l10n python3-vobject
          ${EXTRA_PACKAGES[@]+"${EXTRA_PACKAGES[@]}"})

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# A script that needs the packages before it configures stops here.
if [ "${SETUP_INSTALL_ONLY:-}" = 1 ]; then
  return 0
fi

if [ -z "${CMAKE_OPTIONS+set}" ]; then
  CMAKE_OPTIONS=(-DCMAKE_BUILD_TYPE=Release)
fi
cmake -S "$ROOT" -B "$BUILD" -G Ninja "${CMAKE_OPTIONS[@]}" >/dev/null
targets=()
for t in ${BUILD_TARGETS[@]+"${BUILD_TARGETS[@]}"}; do
  targets+=(--target "$t")
done
cmake --build "$BUILD" -j "$(nproc)" ${targets[@]+"${targets[@]}"}
