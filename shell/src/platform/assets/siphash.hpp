// SipHash with 128-bit output, in the 1-3 round variant the asset table uses (and 2-4, the
// reference variant, which pins the implementation down against published vectors).
#pragma once

#include <cstdint>
#include <string_view>

namespace reelmark::shell::assets {

struct Hash128 {
  std::uint64_t h1 = 0;  // first 64-bit half of the output
  std::uint64_t h2 = 0;  // second half
  friend bool operator==(const Hash128&, const Hash128&) = default;
};

[[nodiscard]] Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1, std::string_view bytes);
[[nodiscard]] Hash128 siphash24_128(std::uint64_t k0, std::uint64_t k1, std::string_view bytes);

}  // namespace reelmark::shell::assets
