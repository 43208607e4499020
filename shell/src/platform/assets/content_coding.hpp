// Whether a request's Accept-Encoding lets the answer go out as the table stores it (Brotli).
#pragma once

#include <string_view>

namespace reelmark::shell::assets {

// `accept_encoding` is the header's value (empty when the request has none). "br", or "*" without
// a "br" of its own, with a quality above zero: "gzip, deflate, br", "br;q=0.5", "*". Not "br;q=0",
// "identity", "gzip" or an empty header (a client that names nothing is sent plain bytes).
[[nodiscard]] bool accepts_brotli(std::string_view accept_encoding);

}  // namespace reelmark::shell::assets
