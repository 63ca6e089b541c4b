#!/usr/bin/env bash
# Builds the fuzz targets with clang-14 (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for a while.
#
#   bash fuzz/run.sh [SECONDS] [TARGET...]
#
# SECONDS is the time per target (default 300); TARGETs default to all of
# them. Seeds are made afresh from data/ (fuzz/make_seeds.py); what a run
# learns is kept in build-fuzz/corpus/<target>/ for the next run. A crash, a
# failed check, a hang (10 s on one input) or more than 2 GB of memory stops
# that target; the input is saved in build-fuzz/findings/ and the exit status
# is 1. To replay one:  build-fuzz/fuzz/<target> build-fuzz/findings/<file>
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
shift || true
all=(comma_text_fuzzer text_file_fuzzer convert_thai_fuzzer listed_word_division_fuzzer
     japanese_fuzzer kanji_fuzzer settings_fuzzer cli_lines_fuzzer)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")

command -v clang++-14 >/dev/null || { echo "fuzz/run.sh: clang++-14 is not installed" >&2; exit 2; }
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build-fuzz
rm -rf "$out/seeds"
python3 fuzz/make_seeds.py "$out/seeds"
mkdir -p "$out/findings" "$out/logs"

export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

failed=()
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t"
  log="$out/logs/$t.log"
  echo "== $t: ${seconds}s"
  # Inputs stay small enough for thousands of runs a second; the whole
  # shipped files are exercised by the unit tests.
  case $t in
    text_file_fuzzer) max_len=16384 ;;
    convert_thai_fuzzer | japanese_fuzzer) max_len=8192 ;;
    *) max_len=4096 ;;
  esac
  if "$out/fuzz/$t" -max_total_time="$seconds" -max_len=$max_len -timeout=10 -rss_limit_mb=2048 \
      -dict=fuzz/quorvel.dict -print_final_stats=1 \
      -artifact_prefix="$out/findings/$t-" "$out/corpus/$t" "$out/seeds/$t" >"$log" 2>&1; then
    grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^#[0-9]+.*DONE' "$log" | sed 's/^/   /'
  else
    failed+=("$t")
    echo "   FOUND A FAULT (log: $log)"
    grep -E 'ERROR:|check failed|SUMMARY:|Test unit written to' "$log" | head -8 | sed 's/^/   /'
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz/run.sh: faults found by: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz/run.sh: no faults found"
