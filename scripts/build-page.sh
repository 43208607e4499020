#!/usr/bin/env bash
# Builds one page into its folder when one of its inputs changed since its last build: "app" (the
# application into web/dist, which the shell embeds), "fixture" (the design-system tests' fixture
# page) or the fixture page of a browser test folder under e2e/ ("canvas", "collaboration",
# "script-editor", "pdf-export"), built into that folder's dist/. The inputs are the sources,
# packages and build settings below and the page's
# VITE_ build variables; a build that fails leaves no record, so the next run builds again.
# The build-release tag names the revision of the page's last build, which holds the same page.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web="$root/web"
case "${1:-}" in
  app)
    output="$web/dist/index.html"
    inputs=("$web/src" "$web/public" "$web/build" "$web/index.html" "$web/vite.config.ts" "$web/tsconfig.json"
      "$web/package.json" "$web/package-lock.json" "$root/canvas-records")
    build() { (cd "$web" && npm run --silent build); }
    ;;
  fixture)
    output="$root/e2e/design-system/dist/index.html"
    inputs=("$web/src" "$web/build" "$web/package-lock.json" "$root/e2e/design-system/fixture"
      "$root/e2e/design-system/vite.config.mjs" "$root/e2e/web/support/webPackages.mjs")
    build() { (cd "$web" && node_modules/.bin/vite build --config "$root/e2e/design-system/vite.config.mjs" --logLevel error); }
    ;;
  canvas | collaboration | script-editor | pdf-export)
    folder="$root/e2e/$1"
    output="$folder/dist/index.html"
    inputs=("$web/src" "$web/build" "$web/package-lock.json" "$root/canvas-records" "$folder/fixture"
      "$folder/vite.config.mjs" "$root/e2e/web/support/fixturePageConfig.mjs" "$root/e2e/web/support/webPackages.mjs")
    build() { (cd "$web" && node_modules/.bin/vite build --config "$folder/vite.config.mjs" --logLevel error); }
    ;;
  *)
    echo "usage: build-page.sh app|fixture|canvas|collaboration|script-editor|pdf-export" >&2
    exit 2
    ;;
esac

# The test command's page build carries the design lab and the offline queue's test hooks for
# the browser tests; any other build is a release build, which carries neither and which the
# page's build config refuses to make with the lab switched on.
if [[ "$1" == "app" && "${REELMARK_PAGE_BUILD:-}" == "test" ]]; then
  export VITE_LAB_ENABLED=true
  export VITE_REELMARK_E2E_HOOKS=1
fi
record="$root/build/page-builds/$1"
settings="$(env | grep '^VITE_' | sort || true)"
# Current when the output and the record exist, the record names these settings, and no input
# (nor a folder holding one, which a removed file touches) is newer than the record.
if [[ -f "$output" && -f "$record" ]] && [[ "$(cat "$record")" == "$settings" ]] &&
  [[ -z "$(find "${inputs[@]}" "$web"/.env* -newer "$record" -print -quit 2>/dev/null)" ]]; then
  exit 0
fi
rm -f "$record"
# Quiet on success (the bundle-size notice included); the whole log when the build fails.
if ! log="$(build 2>&1)"; then
  printf '%s\n' "$log"
  exit 1
fi
mkdir -p "$(dirname "$record")"
printf '%s' "$settings" >"$record"
