// Decoding stored bodies: the round trip of what the build step writes, and damaged streams.
#include <gtest/gtest.h>

#include <random>

#include "embed/compression.hpp"
#include "platform/assets/brotli_body.hpp"

namespace reelmark::shell::assets {
namespace {

std::string sample(std::size_t size, bool compressible) {
  // Seeding with the size makes the text repeatable, so a failing size fails again on the next
  // run.
  std::mt19937 random(static_cast<unsigned>(size));
  std::string text;
  while (text.size() < size) {
    text += compressible ? "export const shot" + std::to_string(random() % 97) + " = 'INT. HOUSE';\n"
                         : std::string(1, static_cast<char>(random()));
  }
  // The last line added can overshoot, so the text is cut to the exact size; size 0 skips the loop
  // and gives an empty text.
  text.resize(size);
  return text;
}

TEST(BrotliBody, RoundTripsWhatTheBuildStepStores) {
  // Covers empty content, a single byte, both sides of 4096 and bodies of many such lengths.
  for (const std::size_t size : {0U, 1U, 4095U, 4096U, 4097U, 70'000U, 3'000'000U}) {
    for (const bool compressible : {true, false}) {
      const std::string content = sample(size, compressible);
      const auto body = embed::brotli_compress(content, 5).value();
      const auto decoded = decode_brotli(body);
      ASSERT_TRUE(decoded.has_value()) << size;
      EXPECT_EQ(*decoded, content) << size << " compressible=" << compressible;
      // For content shorter than 262 bytes, substr gives all of it, so the prefix must then be the
      // whole content.
      EXPECT_EQ(brotli_prefix(body, 262), content.substr(0, 262)) << size;
    }
  }
}

TEST(BrotliBody, RefusesWhatIsNotOneCompleteStream) {
  const auto body = embed::brotli_compress(sample(10'000, true), 9).value();
  std::vector<std::uint8_t> truncated(body.begin(), body.end() - 3);
  std::vector<std::uint8_t> trailing = body;
  trailing.push_back(0);
  std::vector<std::uint8_t> garbage{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'};
  // The truncated and trailing bodies begin like a good stream, yet brotli_prefix must refuse them
  // too: a readable start is not enough.
  for (const auto& damaged : {truncated, trailing, garbage, std::vector<std::uint8_t>{}}) {
    EXPECT_FALSE(decode_brotli(damaged).has_value()) << damaged.size();
    EXPECT_FALSE(brotli_prefix(damaged, 262).has_value()) << damaged.size();
  }
}

}  // namespace
}  // namespace reelmark::shell::assets
