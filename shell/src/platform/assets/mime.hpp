// MIME type of a served file: a known binary format recognised by its first bytes (images, fonts,
// archives) wins; otherwise the extension table. SVG always takes the table's type.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace reelmark::shell::assets {

// The most leading bytes `mime_from_signature` looks at: the rest of a file plays no part.
inline constexpr std::size_t signature_bytes = 262;

// The fixed extension table (byte-for-byte, so "JS" is not "js"): the text after the last dot of
// `path`; not in the table -> "text/html"; no dot -> "application/octet-stream".
[[nodiscard]] std::string_view mime_from_extension(std::string_view path);

// The format the leading bytes identify, or nothing (plain text and unknown data).
[[nodiscard]] std::optional<std::string_view> mime_from_signature(std::string_view bytes);

[[nodiscard]] std::string_view mime_type(std::string_view path, std::string_view bytes);

}  // namespace reelmark::shell::assets
