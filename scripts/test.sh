#!/usr/bin/env bash
# Sets up, builds and runs every test: C++ unit tests, socket and database tests, the backend
# conformance suite with the real client library, and the end-to-end tests. CTest runs them all,
# so its summary is the last thing printed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
# The run's one page build is the test build: it carries the design lab.
REELMARK_PAGE_BUILD=test bash "$root/scripts/build.sh"
cd "$root/build"
# CTest starts the entries that took longest first, from the timings it keeps of earlier runs; a
# fresh build has none, so it starts from the timings recorded in bench/ci (CTest's own format).
if [[ ! -f Testing/Temporary/CTestCostData.txt ]]; then
  mkdir -p Testing/Temporary
  cp "$root/bench/ci/ctest-costs.txt" Testing/Temporary/CTestCostData.txt
fi
# Two slots more than there are cores: the entries wait on the disk, the browser and their timers
# for part of the time (on two cores a fifth of the CTest phase left the cores idle), so on two
# cores two browser or conformance files (two slots each) run at once.
ctest --output-on-failure --timeout 900 -j "$(($(nproc) + 2))"
