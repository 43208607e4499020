#!/usr/bin/env bash
# Runs a "before" and an "after" command side by side on the same cores, each under cpu.py, so
# the machine's load bends both alike; prints each one's processor and wall seconds.
#
#   CORES=2,3 bash bench/ci/pair.sh 'BEFORE COMMAND' 'AFTER COMMAND'
#
# Both commands run through bash from the current directory; their output goes to the files
# named at the end.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
[[ $# -eq 2 ]] || { echo "usage: pair.sh BEFORE AFTER" >&2; exit 2; }
pin=()
[[ -n "${CORES:-}" ]] && pin=(taskset -c "$CORES")
logs="$(mktemp -d "${TMPDIR:-/tmp}/reelmark-pair.XXXXXX")"
"${pin[@]}" python3 "$here/cpu.py" bash -c "$1" >"$logs/before.log" 2>&1 &
before=$!
"${pin[@]}" python3 "$here/cpu.py" bash -c "$2" >"$logs/after.log" 2>&1 &
after=$!
status=0
wait "$before" || status=$?
wait "$after" || status=$?
echo "before: $(grep '^cpu: ' "$logs/before.log" | tail -1)"
echo "after:  $(grep '^cpu: ' "$logs/after.log" | tail -1)"
echo "output in $logs"
exit "$status"
