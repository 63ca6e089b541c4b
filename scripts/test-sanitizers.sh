#!/usr/bin/env bash
# Builds the "asan" preset (AddressSanitizer + UndefinedBehaviorSanitizer,
# no window) into build-asan/ and runs every test it has. Any memory error,
# leak or undefined behaviour stops the test it happens in.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan -j2
