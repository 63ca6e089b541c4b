#!/usr/bin/env bash
# Makes the Debian package quorvel_<version>_<arch>.deb: installs what the
# build needs, builds the preset "release" (Release, no tests) in
# build-release/ with Debian's hardening flags, and runs CPack's DEB generator.
# Progress goes to standard error; standard output is the path of the
# package. Runs as root or through sudo (for the installs).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh \
  cmake ninja-build g++ pkg-config dpkg-dev file gzip \
  libicu-dev nlohmann-json3-dev libcli11-dev \
  qt6-base-dev qt6-base-dev-tools libgl-dev >&2

# The flags Debian builds its own packages with (fortify, stack protector,
# full RELRO, bind now). CMake reads them on a fresh configure only.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

cmake --preset release --fresh >&2
cmake --build --preset release >&2
rm -f build-release/package/quorvel_*.deb
cpack --preset release >&2

deb=$(ls build-release/package/quorvel_*.deb)
echo "$PWD/$deb"
# When lintian is there, its findings are shown (the README lists the warnings
# that are left and why) and an error fails the script.
if command -v lintian >/dev/null && ! lintian --info "$deb" >&2; then
  echo "scripts/package.sh: lintian found errors in $deb" >&2
  exit 1
fi
