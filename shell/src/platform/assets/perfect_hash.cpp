/*
 * Hashes a key once and cuts the 128-bit result into the three 32-bit numbers that
 * PerfectHashMap::find works with.
 */
#include "platform/assets/perfect_hash.hpp"

namespace reelmark::shell::assets {

KeyHash key_hash(std::uint64_t seed, std::string_view key) {
  const Hash128 h = siphash13_128(0, seed, key);
  return KeyHash{.g = static_cast<std::uint32_t>(h.h1 >> 32),
                 .f1 = static_cast<std::uint32_t>(h.h1),
                 .f2 = static_cast<std::uint32_t>(h.h2)};
}

}  // namespace reelmark::shell::assets
