#!/usr/bin/env bash
# Installs what is missing, then builds and tests in three stages:
#   1. the default build and every test (core, command line, window);
#   2. the sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer, no
#      window) and every test it has: scripts/test-sanitizers.sh;
#   3. a short run of each fuzz target: scripts/fuzz-smoke.sh.
# Every stage runs even when an earlier one failed; the exit status is 1 when
# any failed. `bash scripts/test.sh --quick` runs stage 1 only.
set -uo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh || exit 1

failed=()
stage() {
  local name=$1
  shift
  local start=$SECONDS
  echo "=== $name"
  if "$@"; then
    echo "=== $name: passed in $((SECONDS - start)) s"
  else
    echo "=== $name: FAILED after $((SECONDS - start)) s"
    failed+=("$name")
  fi
}

default_build_and_tests() {
  bash scripts/build.sh && QT_QPA_PLATFORM=offscreen ctest --preset default -j2
}

stage "build and tests" default_build_and_tests
if [ "${1:-}" != "--quick" ]; then
  stage "sanitizer build and tests" bash scripts/test-sanitizers.sh
  stage "fuzz smoke" bash scripts/fuzz-smoke.sh
fi

if [ ${#failed[@]} -ne 0 ]; then
  echo "scripts/test.sh: failed: ${failed[*]}" >&2
  exit 1
fi
echo "scripts/test.sh: all passed"
