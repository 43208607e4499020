#pragma once
// The bytes of an upload and what the client says of them. The client sends a Blob or File as
// multipart/form-data (a cacheControl field and the file part, whose type is the content type)
// and anything else as the raw body with Content-Type and Cache-Control headers.
#include <expected>
#include <string>

#include "http/message.hpp"

namespace reelmark::backend::storage {

struct UploadBody {
  std::string bytes;
  std::string content_type;   // as sent, e.g. "image/png" or "text/plain;charset=UTF-8"
  std::string cache_control;  // the Cache-Control value downloads answer with
};

[[nodiscard]] std::expected<UploadBody, std::string> read_upload_body(const http::Request& request);

// The media type alone, lower-cased: "Image/PNG; q=1" gives "image/png".
[[nodiscard]] std::string media_type(std::string_view content_type);

}  // namespace reelmark::backend::storage
