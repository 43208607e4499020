// Chooses the seed and displacement pairs that give every key a slot of its own: one pair for
// every five keys (rounded up), buckets placed largest first, each with the first pair (d1, d2)
// that moves all its keys onto free slots. Seeds come from a fixed sequence, so the same keys
// always give the same table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <vector>

#include "platform/assets/perfect_hash.hpp"

namespace reelmark::shell::embed {

struct TableLayout {
  std::uint64_t seed = 0;
  std::vector<assets::Displacement> displacements;
  std::vector<std::size_t> key_in_slot;  // slot -> index into the keys given
};

// `keys` must be distinct. No keys give an empty layout (no pairs, no slots).
[[nodiscard]] std::expected<TableLayout, std::string> lay_out(std::span<const std::string> keys);

}  // namespace reelmark::shell::embed
