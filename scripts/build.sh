#!/usr/bin/env bash
# Builds every component into the one build directory, incrementally.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
jobs="$(nproc)"

if [[ -f "$root/web/package.json" ]]; then
  # The test command's page build carries the design lab for the browser tests; any other build
  # is a release build, which the page's build config refuses to make with the lab switched on.
  if [[ "${REELMARK_PAGE_BUILD:-}" == "test" ]]; then
    (cd "$root/web" && VITE_LAB_ENABLED=true npm run --silent build)
  else
    (cd "$root/web" && npm run --silent build)
  fi
  # The design-system tests' fixture page, built once for all of them.
  (cd "$root/web" && node_modules/.bin/vite build --config "$root/e2e/design-system/vite.config.mjs" --logLevel error)
  # The canvas sync tests' fixture board, likewise.
  (cd "$root/web" && node_modules/.bin/vite build --config "$root/e2e/canvas/vite.config.mjs" --logLevel error)
fi

# CI builds treat warnings as errors and leave out debug information, which costs a fifth of a
# fresh build's time and is only read when debugging by hand.
werror=OFF
flags="-O2 -g -DNDEBUG"
if [[ "${CI:-}" == "true" ]]; then
  werror=ON
  flags="-O2 -DNDEBUG"
fi
if [[ ! -f "$build/CMakeCache.txt" ]] || ! grep -q "REELMARK_WERROR:BOOL=$werror" "$build/CMakeCache.txt" ||
  ! grep -qx "CMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=$flags" "$build/CMakeCache.txt"; then
  cmake -S "$root" -B "$build" -DREELMARK_WERROR="$werror" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" >/dev/null
fi
# Quiet on success; the whole log when something fails.
if ! log="$(cmake --build "$build" -j "$jobs" 2>&1)"; then
  printf '%s\n' "$log"
  exit 1
fi
