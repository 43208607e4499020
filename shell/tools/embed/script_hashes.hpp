// Content-security hashes of the page's scripts.
#pragma once

#include <string>
#include <string_view>

namespace reelmark::shell::embed {

// Whether a key names a script whose hash the table carries (".js" or ".mjs").
[[nodiscard]] bool is_script(std::string_view key);

// "'sha256-" + standard Base64 of the SHA-256 of `content` + "'".
[[nodiscard]] std::string script_hash_text(std::string_view content);

// Lower-case hex SHA-256, the name of a file's entry in the compression cache.
[[nodiscard]] std::string sha256_hex(std::string_view content);

}  // namespace reelmark::shell::embed
