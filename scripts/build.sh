#!/usr/bin/env bash
# Builds every component into the one build directory, incrementally: the page and the test
# fixture pages (each only when its inputs changed), then the native programs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [[ -f "$root/web/package.json" ]]; then
  bash "$root/scripts/build-page.sh" app
  bash "$root/scripts/build-page.sh" fixture
  bash "$root/scripts/build-page.sh" canvas
  bash "$root/scripts/build-page.sh" collaboration
  bash "$root/scripts/build-page.sh" script-editor
  bash "$root/scripts/build-page.sh" pdf-export
fi
bash "$root/scripts/build-native.sh"
