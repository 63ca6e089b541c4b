#!/usr/bin/env bash
# Installs, from Debian 12's archive, whatever the build, the tests and the
# window need and is not there yet. Runs as root or through sudo.
# With package names as arguments, installs those instead (scripts/package.sh).
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libicu-dev libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev
  libmecab-dev unidic-mecab
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-translations-l10n
  xvfb xauth
  fonts-thai-tlwg fonts-noto-cjk fonts-sil-charis
  clang-14 libclang-rt-14-dev
  python3
  time
  desktop-file-utils appstream
)
[ $# -gt 0 ] && packages=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
