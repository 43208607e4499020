// The storage upload reader, multipart bodies above all. Input: the Content-Type header's value,
// a newline, then the body. An upload that reads never holds more bytes than the body sent and
// always has a content type and a Cache-Control value.
#include <cstddef>
#include <cstdint>
#include <string>

#include "storage/upload_body.hpp"
#include "support/check.hpp"
#include "support/input.hpp"

namespace storage = reelmark::backend::storage;
using namespace reelmark::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [content_type, body] = split_once(as_text(data, size), "\n");
  reelmark::backend::http::Request request;
  request.method = "POST";
  request.path = "/storage/v1/object/avatars/a.png";
  request.headers.emplace_back("Content-Type", content_type);
  request.body = std::string(body);
  const auto upload = storage::read_upload_body(request);
  if (!upload) return 0;
  require(upload->bytes.size() <= body.size(), "an upload holds no more bytes than the body", body);
  require(!upload->content_type.empty(), "an upload has a content type", body);
  require(!upload->cache_control.empty(), "an upload has a Cache-Control value", body);
  return 0;
}
