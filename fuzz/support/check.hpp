#pragma once
// A broken invariant stops the run as a crash does, with what was broken, so libFuzzer keeps the
// input and prints the reason.
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace reelmark::fuzz {

[[noreturn]] inline void broken(std::string_view what, std::string_view detail = {}) {
  std::fprintf(stderr, "invariant broken: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(detail.size()), detail.data());
  std::abort();
}

inline void require(bool holds, std::string_view what, std::string_view detail = {}) {
  if (!holds) broken(what, detail);
}

}  // namespace reelmark::fuzz
