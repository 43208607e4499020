/*
 * Searches for a minimal perfect hash: n keys in exactly n slots without collisions. A seed hashes
 * the keys into small buckets, and each bucket then looks for a displacement pair that sends all
 * its keys to free slots. If one bucket fails, the whole attempt is dropped and the next seed
 * starts afresh. Seeds derive from the attempt number, not from chance, so builds are repeatable.
 */
#include "embed/table_layout.hpp"

#include <algorithm>
#include <numeric>
#include <optional>

namespace reelmark::shell::embed {
namespace {

constexpr std::size_t keys_per_pair = 5;
constexpr int seed_attempts = 64;

// splitmix64: spreads the attempt number over the seed's 64 bits.
std::uint64_t seed_for_attempt(std::uint64_t attempt) {
  std::uint64_t z = attempt + 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// One attempt with one seed; nothing when some bucket finds no pair within the search bound.
std::optional<TableLayout> try_seed(std::uint64_t seed, std::span<const std::string> keys) {
  const std::size_t n = keys.size();
  // Rounds up, so 11 keys get 3 pairs.
  const std::size_t pair_count = (n + keys_per_pair - 1) / keys_per_pair;
  std::vector<assets::KeyHash> hashes;
  hashes.reserve(n);
  for (const std::string& key : keys) hashes.push_back(assets::key_hash(seed, key));

  std::vector<std::vector<std::size_t>> buckets(pair_count);
  for (std::size_t i = 0; i < n; ++i) buckets[hashes[i].g % pair_count].push_back(i);
  std::vector<std::size_t> order(pair_count);
  std::iota(order.begin(), order.end(), 0);
  // Large buckets go first because they need several free slots at once, which get rare as the
  // table fills.
  std::ranges::stable_sort(
      order, [&](std::size_t a, std::size_t b) { return buckets[a].size() > buckets[b].size(); });

  TableLayout layout{.seed = seed,
                     .displacements = std::vector<assets::Displacement>(pair_count),
                     .key_in_slot = std::vector<std::size_t>(n)};
  std::vector<bool> taken(n, false);
  // Slots claimed by the pair being tried, stamped with the try's number.
  std::vector<std::uint64_t> claimed(n, 0);
  // Incremented before each use, so the initial 0 in `claimed` never matches. A new number voids
  // older claims without clearing the vector.
  std::uint64_t try_number = 0;
  std::vector<std::size_t> slots;
  // Small tables still get 64 values per displacement, up to 4096 pairs a bucket.
  const std::uint64_t bound = std::max<std::uint64_t>(n, 64);

  for (const std::size_t bucket : order) {
    // The order is by falling size, so all remaining buckets are empty too and keep their default
    // pair.
    if (buckets[bucket].empty()) break;
    bool placed = false;
    for (std::uint64_t d1 = 0; d1 < bound && !placed; ++d1) {
      for (std::uint64_t d2 = 0; d2 < bound && !placed; ++d2) {
        const assets::Displacement d{static_cast<std::uint32_t>(d1), static_cast<std::uint32_t>(d2)};
        ++try_number;
        slots.clear();
        for (const std::size_t key : buckets[bucket]) {
          const std::size_t slot = assets::displaced_slot(d, hashes[key], n);
          if (taken[slot] || claimed[slot] == try_number) break;
          claimed[slot] = try_number;
          slots.push_back(slot);
        }
        // A collision ended the inner loop early and left fewer slots than keys, so nothing is
        // committed for this pair.
        if (slots.size() != buckets[bucket].size()) continue;
        for (std::size_t i = 0; i < slots.size(); ++i) {
          taken[slots[i]] = true;
          layout.key_in_slot[slots[i]] = buckets[bucket][i];
        }
        layout.displacements[bucket] = d;
        placed = true;
      }
    }
    if (!placed) return std::nullopt;
  }
  return layout;
}

}  // namespace

// Empty input returns early because the search would otherwise divide by a count of zero.
// Duplicate keys land in the same slot under every pair, so they exhaust all seeds and end in the
// error.
std::expected<TableLayout, std::string> lay_out(std::span<const std::string> keys) {
  if (keys.empty()) return TableLayout{};
  for (int attempt = 0; attempt < seed_attempts; ++attempt) {
    if (auto layout = try_seed(seed_for_attempt(attempt), keys)) return std::move(*layout);
  }
  return std::unexpected("no seed among " + std::to_string(seed_attempts) + " placed all " +
                         std::to_string(keys.size()) + " keys in slots of their own");
}

}  // namespace reelmark::shell::embed
