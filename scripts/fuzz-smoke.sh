#!/usr/bin/env bash
# A short run of every fuzz target (QUORVEL_FUZZ_SECONDS each, default 20), as
# the tests run it; fuzz/run.sh runs them for longer.
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash fuzz/run.sh "${QUORVEL_FUZZ_SECONDS:-20}"
