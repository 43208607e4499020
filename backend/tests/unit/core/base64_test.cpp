/*
 * Checks the base64 encoder and decoder against each other and then against fixed text, in the
 * padded standard variant and the unpadded URL-safe one. A round trip alone would pass if both
 * directions shared a mistake, so the known vectors fix the exact output. The last test fixes
 * strictness: unsuitable text gives an empty optional, not a partial result.
 */
#include "encoding/base64.hpp"

#include <gtest/gtest.h>

namespace reelmark::backend::encoding {
namespace {

using namespace std::string_literals;

TEST(Base64, RoundTripsAnyBytesInBothVariants) {
  for (const auto variant : {Base64::standard, Base64::url_unpadded}) {
    // The s suffix keeps each string's full length, so the zero byte in the last one counts as
    // data. Lengths 0 to 4 cover every remainder modulo 3.
    for (const std::string& bytes : {""s, "f"s, "fo"s, "foo"s, "foob"s, "\xff\xfe\xfd?"s, "a\0b"s}) {
      EXPECT_EQ(from_base64(to_base64(bytes, variant), variant), bytes)
          << bytes << " as " << static_cast<int>(variant);
    }
  }
}

TEST(Base64, EncodesKnownVectors) {
  struct Case {
    std::string bytes;
    Base64 variant;
    std::string_view text;
  };
  // The bytes fb ff split into the six-bit values 62, 63 and 60; the first two are where the
  // alphabets differ, + and / against - and _.
  for (const auto& c : std::initializer_list<Case>{
           {"foobar", Base64::standard, "Zm9vYmFy"},
           {"f", Base64::standard, "Zg=="},
           {"fo", Base64::standard, "Zm8="},
           {"\xfb\xff", Base64::standard, "+/8="},
           {"f", Base64::url_unpadded, "Zg"},
           {"fo", Base64::url_unpadded, "Zm8"},
           {"\xfb\xff", Base64::url_unpadded, "-_8"},
       }) {
    EXPECT_EQ(to_base64(c.bytes, c.variant), c.text) << c.text;
    EXPECT_EQ(from_base64(c.text, c.variant), c.bytes) << c.text;
  }
}

TEST(Base64, RefusesTextOfTheOtherVariantOrWithTrailingData) {
  struct Case {
    std::string_view text;
    Base64 variant;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"Zm9v=", Base64::url_unpadded},    // padding
           {"+/8", Base64::url_unpadded},      // the standard alphabet
           {"Zm9v Zg", Base64::url_unpadded},  // a space inside
           {"Z", Base64::url_unpadded},        // no whole byte
           {"Zg", Base64::standard},           // padding missing
           {"-_8=", Base64::standard},         // the URL-safe alphabet
           {"Zg==Zg==", Base64::standard},     // text after the padding
           {"Zm9v\n", Base64::standard},       // a trailing line break
           {"Zg=", Base64::standard},          // short padding
       }) {
    EXPECT_EQ(from_base64(c.text, c.variant), std::nullopt) << c.text;
  }
}

}  // namespace
}  // namespace reelmark::backend::encoding
