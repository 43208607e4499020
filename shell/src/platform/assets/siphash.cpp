/*
 * Computes a keyed 128-bit hash; the two public functions differ only in the round counts they
 * give one shared template. Each full 8-byte word, then a last word with the leftover bytes and
 * the length, is mixed into a four-word state. Both halves of the result are folded from that
 * state, one after the other.
 */
#include "platform/assets/siphash.hpp"

#include <bit>

namespace reelmark::shell::assets {
namespace {

struct State {
  std::uint64_t v0, v1, v2, v3;

  void round() {
    v0 += v1;
    v1 = std::rotl(v1, 13);
    v1 ^= v0;
    v0 = std::rotl(v0, 32);
    v2 += v3;
    v3 = std::rotl(v3, 16);
    v3 ^= v2;
    v0 += v3;
    v3 = std::rotl(v3, 21);
    v3 ^= v0;
    v2 += v1;
    v1 = std::rotl(v1, 17);
    v1 ^= v2;
    v2 = std::rotl(v2, 32);
  }
  void rounds(int count) {
    for (int i = 0; i < count; ++i) round();
  }
  [[nodiscard]] std::uint64_t folded() const { return v0 ^ v1 ^ v2 ^ v3; }
};

std::uint64_t load_le(const char* bytes, std::size_t count) {
  std::uint64_t word = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The cast keeps a byte of 0x80 or more from spreading its sign over the higher bytes.
    word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  }
  return word;
}

template <int CompressionRounds, int FinalizationRounds>
Hash128 siphash_128(std::uint64_t k0, std::uint64_t k1, std::string_view bytes) {
  State s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL ^ 0xee, k0 ^ 0x6c7967656e657261ULL,
          k1 ^ 0x7465646279746573ULL};
  const std::size_t whole = bytes.size() / 8 * 8;
  for (std::size_t at = 0; at < whole; at += 8) {
    const std::uint64_t m = load_le(bytes.data() + at, 8);
    s.v3 ^= m;
    s.rounds(CompressionRounds);
    s.v0 ^= m;
  }
  // For 11 bytes, `whole` is 8: three bytes fill the low end and 11 the top byte. Empty input
  // still mixes in one zero word.
  const std::uint64_t last =
      (std::uint64_t{bytes.size() & 0xff} << 56) | load_le(bytes.data() + whole, bytes.size() - whole);
  s.v3 ^= last;
  s.rounds(CompressionRounds);
  s.v0 ^= last;

  s.v2 ^= 0xee;
  s.rounds(FinalizationRounds);
  Hash128 out;
  out.h1 = s.folded();
  // h1 is taken before this step; h2 comes from the same state after more rounds.
  s.v1 ^= 0xdd;
  s.rounds(FinalizationRounds);
  out.h2 = s.folded();
  return out;
}

}  // namespace

Hash128 siphash13_128(std::uint64_t k0, std::uint64_t k1, std::string_view bytes) {
  return siphash_128<1, 3>(k0, k1, bytes);
}

Hash128 siphash24_128(std::uint64_t k0, std::uint64_t k1, std::string_view bytes) {
  return siphash_128<2, 4>(k0, k1, bytes);
}

}  // namespace reelmark::shell::assets
