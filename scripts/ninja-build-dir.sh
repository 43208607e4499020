# Sourced by the build scripts. Native builds use Ninja: it starts compilers without the Make
# generator's per-target CMake steps. A build directory configured with another generator cannot
# switch in place, so its cache is cleared and the directory configured anew; what the build put
# there (page builds, test outputs) stays.
#
#   ninja_build_dir DIR   # then configure DIR with `cmake -G Ninja`
ninja_build_dir() {
  local dir="$1"
  if [[ -f "$dir/CMakeCache.txt" ]] && ! grep -qx "CMAKE_GENERATOR:INTERNAL=Ninja" "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
}
