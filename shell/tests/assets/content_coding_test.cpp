// Reading Accept-Encoding: which requests may be sent the stored Brotli body.
#include <gtest/gtest.h>

#include "platform/assets/content_coding.hpp"

namespace reelmark::shell::assets {
namespace {

// An entry for br outranks the wildcard in either order, so "*, br;q=0" and "br;q=0, *" both
// refuse. A weight of zero refuses however it is spelled, while 0.001 accepts. Names match whole
// and in any case: "Br" counts, "x-br" and "brotli" do not.
TEST(ContentCoding, BrotliGoesOnlyToClientsThatAcceptIt) {
  struct Case {
    std::string_view header;
    bool brotli;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"gzip, deflate, br, zstd", true},  // Chromium
           {"gzip, deflate", false},           // WebKitGTK over plain HTTP
           {"br", true},
           {"Br", true},
           {" br ;q=0.5", true},
           {"br;q=1.0", true},
           {"br;q=0.001", true},
           {"br;Q=0", false},
           {"br;q=0", false},
           {"br;q=0.000", false},
           {"br; q=0.", false},
           {"*", true},
           {"*;q=0", false},
           {"*, br;q=0", false},
           {"br;q=0, *", false},
           {"identity", false},
           {"gzip;q=1, identity;q=0.5", false},
           {"brotli", false},
           {"x-br", false},
           {"", false},
           {",,,", false},
           {"br;level=5", true},
       }) {
    // The header is printed in quotes so that spaces and an empty value show in a failure.
    EXPECT_EQ(accepts_brotli(c.header), c.brotli) << '"' << c.header << '"';
  }
}

}  // namespace
}  // namespace reelmark::shell::assets
