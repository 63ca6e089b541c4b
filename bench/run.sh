#!/usr/bin/env bash
# Builds the benchmarks in Release and runs them all: ConvertThai, the
# pre-segmentation, reading the word lists, the three Japanese steps and
# quorvel-cli thai over 10 MB of running text and 926,900 isolated words with
# 1 and 2 jobs (quorvel_bench), then "Do !" of the window,
# offscreen (quorvel_gui_bench). Each figure is the median of REPS runs.
#
#   bench/run.sh [BUILD_DIR]        default build-bench
#   REPS=9 bench/run.sh             more repetitions on a noisy machine
#   FILTER='ConvertThai' bench/run.sh   only the benchmarks whose name matches
#   OUT=results bench/run.sh        also write results/core.json and results/gui.json
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
reps=${REPS:-5}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVEL_BUILD_BENCH=ON >/dev/null
targets=(quorvel_bench)
if grep -q '^QUORVEL_BUILD_GUI:BOOL=ON' "$build/CMakeCache.txt"; then targets+=(quorvel_gui_bench); fi
cmake --build "$build" --target "${targets[@]}"

args=(--benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true
      --benchmark_display_aggregates_only=true)
[ -n "${FILTER:-}" ] && args+=(--benchmark_filter="$FILTER")
run() {  # run NAME PROGRAM
  local out=()
  if [ -n "${OUT:-}" ]; then
    mkdir -p "$OUT"
    out=(--benchmark_out="$OUT/$1.json" --benchmark_out_format=json)
  fi
  "$2" "${args[@]}" "${out[@]}"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
run core "$build/bench/quorvel_bench"

# Peak memory of quorvel-cli thai over the 10 MB file and the isolated words,
# in a process of its own (GNU time, Debian package "time"), with 1 and 2
# jobs: with the shipped lists and with the generated 10,000 exception rows and
# 1,000 cut-out words.
if [ -z "${FILTER:-}" ] || [[ Cli =~ $FILTER ]]; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  "$build/bench/quorvel_bench" --write-inputs "$work"
  for input in "$work/thai-10MB.txt" "$work/thai-words.txt"; do
    echo "quorvel-cli thai < $(basename "$input"), $(du -h "$input" | cut -f1)B:"
    for data in data "$work/lists-10000-1000"; do
      for jobs in 1 2; do
        if [ -x /usr/bin/time ]; then
          /usr/bin/time -f "  --data $data --jobs $jobs: %e s wall, %U s user + %S s system, peak %M KB" \
            "$build/src/cli/quorvel-cli" thai --jobs "$jobs" --data "$data" <"$input" >/dev/null
        else
          echo "  (no /usr/bin/time: apt-get install time to measure the peak memory)"
        fi
      done
    done
  done
fi
if [ -x "$build/bench/quorvel_gui_bench" ]; then
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} run gui "$build/bench/quorvel_gui_bench"
fi
