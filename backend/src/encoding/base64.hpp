#pragma once
// Base64 in the two forms the backend writes and reads, so every caller encodes and checks them
// the same way.
#include <optional>
#include <string>
#include <string_view>

namespace reelmark::backend::encoding {

enum class Base64 {
  // The standard alphabet (+ and /), padded with "=": data: URLs and the browser's PDF answers.
  standard,
  // The URL-safe alphabet (- and _) without padding: token parts, random tokens and the binary
  // payloads the realtime relay passes on.
  url_unpadded,
};

[[nodiscard]] std::string to_base64(std::string_view bytes, Base64 variant);
// nullopt unless the whole of text is Base64 of that variant (its padding included).
[[nodiscard]] std::optional<std::string> from_base64(std::string_view text, Base64 variant);

}  // namespace reelmark::backend::encoding
