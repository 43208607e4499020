#pragma once
// Base64 (the standard alphabet, padded) for data: URLs and the browser's PDF answers.
#include <optional>
#include <string>
#include <string_view>

namespace reelmark::backend::functions::pdf {

[[nodiscard]] std::string to_base64(std::string_view bytes);
// nullopt when text is not Base64.
[[nodiscard]] std::optional<std::string> from_base64(std::string_view text);

}  // namespace reelmark::backend::functions::pdf
