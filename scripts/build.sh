#!/usr/bin/env bash
# Builds every component into the one build directory, incrementally: the page and the test
# fixture pages (each only when its inputs changed), then the native programs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The fixture pages build while the page and the native programs do: a page build keeps about one
# core busy, and nothing else reads the fixture pages. The shell embeds the page, so the page is
# built before the native programs.
fixtures=""
if [[ -f "$root/web/package.json" ]]; then
  (for page in fixture canvas collaboration script-editor pdf-export; do
    bash "$root/scripts/build-page.sh" "$page"
  done) &
  fixtures=$!
fi
status=0
if [[ -f "$root/web/package.json" ]]; then
  bash "$root/scripts/build-page.sh" app || status=$?
fi
if ((status == 0)); then
  bash "$root/scripts/build-native.sh" || status=$?
fi
if [[ -n "$fixtures" ]]; then
  wait "$fixtures" || status=$?
fi
exit "$status"
