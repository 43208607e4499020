// The perfect-hash lookup shared by the table at run time and the build step that lays it out.
// A key's UTF-8 bytes are hashed with SipHash-1-3 (128-bit form, k0 = 0, k1 = the map's seed);
// the upper half of h1 picks a displacement pair, which moves the key to its slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/assets/siphash.hpp"

namespace reelmark::shell::assets {

struct Displacement {
  std::uint32_t d1 = 0;
  std::uint32_t d2 = 0;
};

// The three numbers a key contributes to its placement.
struct KeyHash {
  std::uint32_t g = 0;   // upper 32 bits of h1: which displacement pair
  std::uint32_t f1 = 0;  // lower 32 bits of h1
  std::uint32_t f2 = 0;  // lower 32 bits of h2
};

[[nodiscard]] KeyHash key_hash(std::uint64_t seed, std::string_view key);

// slot = (d1 * f1 + d2 + f2) mod 2^32, then mod `entry_count` (which must not be 0).
[[nodiscard]] constexpr std::size_t displaced_slot(Displacement d, const KeyHash& h,
                                                   std::size_t entry_count) {
  const std::uint32_t mixed = d.d1 * h.f1 + d.d2 + h.f2;
  return mixed % entry_count;
}

// Entries in slot order; `Entry` has a `key` member. With no displacement pairs every key is
// absent. A key is present exactly when the entry in its slot has the same bytes: one probe.
template <class Entry>
struct PerfectHashMap {
  std::span<const Displacement> displacements;
  std::span<const Entry> entries;
  std::uint64_t seed = 0;

  [[nodiscard]] const Entry* find(std::string_view key) const {
    if (displacements.empty() || entries.empty()) return nullptr;
    const KeyHash h = key_hash(seed, key);
    const Displacement d = displacements[h.g % displacements.size()];
    const Entry& entry = entries[displaced_slot(d, h, entries.size())];
    return entry.key == key ? &entry : nullptr;
  }
};

}  // namespace reelmark::shell::assets
