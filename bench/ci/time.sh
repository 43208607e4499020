#!/usr/bin/env bash
# Times the whole test command and each CTest entry, on the cores given (all by default):
#
#   bash bench/ci/time.sh          # all cores
#   CORES=0,1 bash bench/ci/time.sh   # pinned to two cores, as a two-core CI machine runs it
#
# Prints the wall time of the whole run and of its two phases (set-up and build, CTest), then
# every entry slowest first; the run's whole output stays in the file named on the first line.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
log="$(mktemp "${TMPDIR:-/tmp}/reelmark-test-run.XXXXXX.log")"
pin=()
[[ -n "${CORES:-}" ]] && pin=(taskset -c "$CORES")
start=$(date +%s)
status=0
"${pin[@]}" bash "$root/scripts/test.sh" >"$log" 2>&1 || status=$?
end=$(date +%s)
echo "whole run: $((end - start)) s (exit $status) on ${CORES:-all $(nproc)} cores; output in $log"
# CTest's own total; the rest of the run is set-up and build.
if ctest_s="$(sed -nE 's/^Total Test time \(real\) = +([0-9.]+) sec$/\1/p' "$log")" && [[ -n "$ctest_s" ]]; then
  awk -v whole="$((end - start))" -v ctest="$ctest_s" \
    'BEGIN { printf "set-up and build: %.0f s, CTest: %.0f s\n", whole - ctest, ctest }'
fi
grep -E '^ *[0-9]+/[0-9]+ Test +#[0-9]+: ' "$log" |
  sed -E 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/' |
  sort -rn | awk '{ printf "%8.1f s  %s\n", $1, $2 }'
exit "$status"
