// SipHash against the reference variant's published values, and the slot layout the build step
// chooses for tables of many sizes.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include <sodium.h>

#include "embed/table_layout.hpp"
#include "platform/assets/perfect_hash.hpp"
#include "platform/assets/siphash.hpp"

namespace reelmark::shell::assets {
namespace {

// These two words and the byte array built in the libsodium comparison below are the same key: 00
// is the low byte of key_k0 and 0f the high byte of key_k1. Change one without the other and the
// two implementations hash under different keys.
constexpr std::uint64_t key_k0 = 0x0706050403020100ULL;  // key bytes 00..0f, little-endian
constexpr std::uint64_t key_k1 = 0x0f0e0d0c0b0a0908ULL;

std::string message_of_length(std::size_t length) {
  std::string message;
  for (std::size_t i = 0; i < length; ++i) message.push_back(static_cast<char>(i));
  return message;
}

// Writes h1 and then h2, each lowest byte first, which is the byte order of the published vectors.
// Shifting instead of copying memory keeps the result independent of the host's byte order.
std::array<unsigned char, 16> bytes_of(const Hash128& h) {
  std::array<unsigned char, 16> out{};
  for (int i = 0; i < 8; ++i) {
    out[i] = static_cast<unsigned char>(h.h1 >> (8 * i));
    out[8 + i] = static_cast<unsigned char>(h.h2 >> (8 * i));
  }
  return out;
}

TEST(SipHash, ReferenceVariantMatchesThePublishedVectorsAndLibsodium) {
  // The first 128-bit vector of the reference implementation (empty message, key 00..0f).
  const std::array<unsigned char, 16> empty{0xa3, 0x81, 0x7f, 0x04, 0xba, 0x25, 0xa8, 0xe6,
                                            0x6d, 0xf6, 0x72, 0x14, 0xc7, 0x55, 0x02, 0x93};
  EXPECT_EQ(bytes_of(siphash24_128(key_k0, key_k1, "")), empty);

  // sodium_init returns 1 when the library is already initialised and -1 on failure, so anything
  // from 0 up is a success.
  ASSERT_GE(sodium_init(), 0);
  std::array<unsigned char, 16> key{};
  for (unsigned i = 0; i < 16; ++i) key[i] = static_cast<unsigned char>(i);
  // SipHash reads eight-byte words and then a tail, so lengths 0 to 64 meet each tail size from 0
  // to 7 after different numbers of full words.
  for (std::size_t length = 0; length <= 64; ++length) {
    const std::string message = message_of_length(length);
    std::array<unsigned char, 16> expected{};
    crypto_shorthash_siphashx24(expected.data(), reinterpret_cast<const unsigned char*>(message.data()),
                                message.size(), key.data());
    EXPECT_EQ(bytes_of(siphash24_128(key_k0, key_k1, message)), expected) << length;
  }
}

TEST(SipHash, OneThreeVariantUsesItsOwnRoundsAndTheWholeKey) {
  const std::string message = "/assets/index-CL81YMNQ.js";
  const Hash128 h = siphash13_128(0, 42, message);
  EXPECT_EQ(h, siphash13_128(0, 42, message));
  EXPECT_NE(h, siphash24_128(0, 42, message));
  // Changing one key word at a time shows that both halves of the key reach the result.
  EXPECT_NE(h, siphash13_128(0, 43, message));
  EXPECT_NE(h, siphash13_128(1, 42, message));
  EXPECT_NE(h, siphash13_128(0, 42, message.substr(1)));
  EXPECT_NE(h.h1, h.h2);
}

// The 32-bit wrap decides the first case: kept in 64 bits, the sum would be 8589934598, which
// leaves 3 when divided by 5, not 1.
TEST(SlotRule, TakesThePairByUpperHalfAndWrapsAt32Bits) {
  const KeyHash h{.g = 7, .f1 = 0xffffffffU, .f2 = 3};
  // (2 * 0xffffffff + 5 + 3) mod 2^32 = 6, then mod 5.
  EXPECT_EQ(displaced_slot({2, 5}, h, 5), 1U);
  EXPECT_EQ(displaced_slot({0, 0}, h, 5), 3U);
  const KeyHash real = key_hash(99, "/index.html");
  const Hash128 raw = siphash13_128(0, 99, "/index.html");
  EXPECT_EQ(real.g, static_cast<std::uint32_t>(raw.h1 >> 32));
  EXPECT_EQ(real.f1, static_cast<std::uint32_t>(raw.h1));
  EXPECT_EQ(real.f2, static_cast<std::uint32_t>(raw.h2));
}

struct Slotted {
  std::string_view key;
};

TEST(TableLayout, GivesEveryKeyItsOwnSlotWithOnePairPerFiveKeys) {
  // The counts sit around the rounding of pairs: 4 and 5 keys need one pair, 6 need two and 11
  // need three.
  for (const std::size_t count : {1U, 4U, 5U, 6U, 11U, 100U, 1915U, 4000U}) {
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < count; ++i) keys.push_back("/assets/chunk-" + std::to_string(i) + ".js");
    auto layout = embed::lay_out(keys);
    ASSERT_TRUE(layout.has_value()) << count << ": " << layout.error();
    EXPECT_EQ(layout->displacements.size(), (count + 4) / 5) << count;
    ASSERT_EQ(layout->key_in_slot.size(), count);
    EXPECT_EQ(std::set<std::size_t>(layout->key_in_slot.begin(), layout->key_in_slot.end()).size(), count);

    std::vector<Slotted> entries;
    // Entries must follow slot order, because the map finds them by position. Their keys are views
    // into the strings of `keys`, which therefore has to stay unchanged while the map is in use.
    for (const std::size_t index : layout->key_in_slot) entries.push_back({keys[index]});
    const PerfectHashMap<Slotted> map{layout->displacements, entries, layout->seed};
    for (std::size_t slot = 0; slot < count; ++slot) {
      EXPECT_EQ(map.find(entries[slot].key), &entries[slot]) << entries[slot].key;
    }
    // Every slot is taken, so a miss cannot show as an empty slot; only comparing the key itself
    // can reject this one.
    EXPECT_EQ(map.find("/assets/chunk-x.js"), nullptr);
  }
}

TEST(TableLayout, IsTheSameForTheSameKeys) {
  const std::vector<std::string> keys{"/index.html", "/a.js", "/b.css", "/c/index.html"};
  const auto first = embed::lay_out(keys).value();
  const auto second = embed::lay_out(keys).value();
  EXPECT_EQ(first.seed, second.seed);
  EXPECT_EQ(first.key_in_slot, second.key_in_slot);
  EXPECT_TRUE(embed::lay_out({}).value().displacements.empty());
}

// The slot rule divides by the number of slots, so a map with none has to answer null without
// applying it.
TEST(PerfectHashMap, WithoutPairsHoldsNothing) {
  const PerfectHashMap<Slotted> empty{};
  EXPECT_EQ(empty.find("/index.html"), nullptr);
  EXPECT_EQ(empty.find(""), nullptr);
}

}  // namespace
}  // namespace reelmark::shell::assets
