#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/) with clang and the sanitizers into build-fuzz/ and runs them.
#
#   bash scripts/fuzz.sh [TARGET] [SECONDS]   build, then run TARGET (default: every target, one
#                                             after another) for SECONDS each (default 600)
#   bash scripts/fuzz.sh --build              build only
#   bash scripts/fuzz.sh --no-build TARGET S  run only, after a build
#   bash scripts/fuzz.sh --check TARGET S     run only, keeping nothing it finds but a failure's
#                                             input (the test command's entries)
#
# A run starts from the target's corpus in the repository (fuzz/corpus/TARGET) and keeps what it
# finds in build-fuzz/corpus/TARGET for the next run; a crash, hang or sanitizer report stops it
# with the input in build-fuzz/findings/TARGET/.
#
# REELMARK_FUZZ_BUILD and REELMARK_FUZZ_OPTIMIZE (0 or 1, default 1) choose another build folder
# and optimization level; the test command's entries use an unoptimized build of their own.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${REELMARK_FUZZ_BUILD:-$root/build-fuzz}"
optimize="${REELMARK_FUZZ_OPTIMIZE:-1}"
source "$root/scripts/ninja-build-dir.sh"

build_targets() {
  ninja_build_dir "$build"
  if [[ ! -f "$build/CMakeCache.txt" ]]; then
    CC=clang-16 CXX=clang++-16 cmake -G Ninja -S "$root/fuzz" -B "$build" -DFUZZ_OPTIMIZE="$optimize" >/dev/null
  fi
  if ! log="$(cmake --build "$build" -j "$(nproc)" 2>&1)"; then
    printf '%s\n' "$log"
    exit 1
  fi
}

run_target() {
  local target="$1" seconds="$2"
  local binary="$build/fuzz_$target" seeds="$root/fuzz/corpus/$target" dict="$root/fuzz/dict/$target.dict"
  [[ -x "$binary" ]] || { echo "fuzz: no target $target (fuzz/targets/$target.cpp)" >&2; exit 2; }
  local found="${3:-$build/corpus/$target}"
  mkdir -p "$found" "$build/findings/$target"
  local options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
                 -artifact_prefix="$build/findings/$target/")
  [[ -f "$dict" ]] && options+=(-dict="$dict")
  echo "fuzz: $target for $seconds s"
  "$binary" "${options[@]}" "$found" "$seeds"
}

# Sanitizer reports name functions and lines through the symbolizer of clang's own version.
if symbolizer="$(command -v llvm-symbolizer-16 || command -v llvm-symbolizer)"; then
  export ASAN_SYMBOLIZER_PATH="$symbolizer"
fi

targets() {
  for file in "$root"/fuzz/targets/*.cpp; do basename "$file" .cpp; done
}

case "${1:-}" in
  --build)
    build_targets
    ;;
  --no-build)
    run_target "$2" "${3:-600}"
    ;;
  --check)
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    run_target "$2" "${3:-6}" "$scratch"
    ;;
  *)
    build_targets
    if [[ -n "${1:-}" ]]; then
      run_target "$1" "${2:-600}"
    else
      for target in $(targets); do run_target "$target" "${2:-600}"; done
    fi
    ;;
esac
