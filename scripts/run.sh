#!/usr/bin/env bash
# Installs what is missing, builds, and starts the window with the repository's data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: starting under Xvfb" >&2
  exec xvfb-run -a ./build/src/shell/gui/quorvel "$@"
fi
exec ./build/src/shell/gui/quorvel "$@"
