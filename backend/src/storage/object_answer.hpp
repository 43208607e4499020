#pragma once
// The HTTP answer that carries a stored object's bytes: its type, caching headers and entity
// tag (a matching If-None-Match gets 304), and one byte range when asked (206), so media
// elements can seek in audio and video.
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "http/message.hpp"
#include "storage/object_rows.hpp"

namespace reelmark::backend::storage {

[[nodiscard]] http::Response object_answer(const StoredObject& object, std::string bytes,
                                           const http::Request& request);

struct ByteRange {
  std::size_t first = 0;
  std::size_t last = 0;  // inclusive
};

// The one range a Range header asks of a body of this size: nullopt to send the whole body
// (no header, several ranges, another unit), an error when it cannot be satisfied.
[[nodiscard]] std::expected<std::optional<ByteRange>, std::string> requested_range(std::string_view header,
                                                                                   std::size_t size);

}  // namespace reelmark::backend::storage
