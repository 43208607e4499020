#!/usr/bin/env bash
# Builds the native programs (backend, shell, their tests and tools) into the one build directory,
# incrementally: every target, or only the CMake targets named as arguments. Quiet on success; the
# whole log when something fails.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
source "$root/scripts/ninja-build-dir.sh"

# CI builds treat warnings as errors and leave out debug information, which costs a fifth of a
# fresh build's time and is only read when debugging by hand.
werror=OFF
flags="-O2 -g -DNDEBUG"
if [[ "${CI:-}" == "true" ]]; then
  werror=ON
  flags="-O2 -DNDEBUG"
fi
ninja_build_dir "$build"
if [[ ! -f "$build/CMakeCache.txt" ]] || ! grep -q "REELMARK_WERROR:BOOL=$werror" "$build/CMakeCache.txt" ||
  ! grep -qx "CMAKE_CXX_FLAGS_RELWITHDEBINFO:STRING=$flags" "$build/CMakeCache.txt"; then
  cmake -G Ninja -S "$root" -B "$build" -DREELMARK_WERROR="$werror" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$flags" >/dev/null
fi
targets=()
for target in "$@"; do targets+=(--target "$target"); done
if ! log="$(cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${targets[@]}" 2>&1)"; then
  printf '%s\n' "$log"
  exit 1
fi
