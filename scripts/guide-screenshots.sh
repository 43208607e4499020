#!/usr/bin/env bash
# Makes the user guide's screenshots again from the real page: sets up and builds what the browser
# test needs (the test page build, the backend), then runs e2e/guide/screenshots.test.mjs, which
# writes one PNG of each page into docs/guide/images.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
# The browser tests' page build: the one the test command builds, with their test hooks.
REELMARK_PAGE_BUILD=test bash "$root/scripts/build-page.sh" app
bash "$root/scripts/build-native.sh" reelmark-backend
images="$root/docs/guide/images"
mkdir -p "$images"
cd "$root/e2e"
REELMARK_GUIDE_IMAGES="$images" node --test --test-force-exit guide/screenshots.test.mjs
