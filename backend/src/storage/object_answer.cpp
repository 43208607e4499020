/*
 * Turns a stored object and its bytes into a full, partial, not-modified or unsatisfiable answer.
 * object_answer sets the shared headers first, then tests the entity tag, and lets requested_range
 * decide which bytes to send.
 */
#include "storage/object_answer.hpp"

#include <charconv>

namespace reelmark::backend::storage {
namespace {

// Accepts plain decimal digits and nothing else: an empty text, a sign, trailing characters as in
// "12x", or a value too large for size_t gives nullopt.
std::optional<std::size_t> number(std::string_view text) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::expected<std::optional<ByteRange>, std::string> requested_range(std::string_view header,
                                                                     std::size_t size) {
  constexpr std::string_view unit = "bytes=";
  if (!header.starts_with(unit) || header.find(',') != std::string_view::npos) return std::nullopt;
  const auto spec = header.substr(unit.size());
  const auto dash = spec.find('-');
  if (dash == std::string_view::npos) return std::unexpected("the range is malformed");
  const auto from = spec.substr(0, dash);
  const auto to = spec.substr(dash + 1);
  // "bytes=-500" asks for the last 500 bytes: 1500 to 1999 of a 2000-byte body. A body of 300
  // bytes is sent from 0 to 299, since the suffix is capped at the size.
  if (from.empty()) {
    const auto suffix = number(to);
    if (!suffix || *suffix == 0 || size == 0) return std::unexpected("the range cannot be satisfied");
    return ByteRange{size - std::min(*suffix, size), size - 1};
  }
  const auto first = number(from);
  // An open end means the last byte. The empty body is handled apart because size - 1 would wrap
  // around; it is then refused below, as no first byte lies within it.
  const auto last = to.empty() ? std::optional<std::size_t>(size == 0 ? 0 : size - 1) : number(to);
  if (!first || !last || *first > *last) return std::unexpected("the range is malformed");
  if (*first >= size) return std::unexpected("the range cannot be satisfied");
  // An end past the body is cut back: "bytes=1500-9999" of 2000 bytes becomes 1500 to 1999.
  return ByteRange{*first, std::min(*last, size - 1)};
}

http::Response object_answer(const StoredObject& object, std::string bytes, const http::Request& request) {
  http::Response response;
  response.headers = {{"Content-Type", object.content_type},
                      {"Cache-Control", object.cache_control},
                      {"Accept-Ranges", "bytes"},
                      {"X-Content-Type-Options", "nosniff"}};
  if (!object.etag.empty()) response.headers.emplace_back("ETag", object.etag);
  if (!object.last_modified.empty()) response.headers.emplace_back("Last-Modified", object.last_modified);
  // Tested before the range, so a client whose copy is current gets 304 without a body even if it
  // asked for a part.
  if (!object.etag.empty() && request.header("if-none-match") == object.etag) {
    response.status = 304;
    return response;
  }
  const auto range = requested_range(request.header("range"), bytes.size());
  if (!range) {
    response.status = 416;
    response.headers.emplace_back("Content-Range", "bytes */" + std::to_string(bytes.size()));
    return response;
  }
  if (*range) {
    const auto [first, last] = **range;
    response.status = 206;
    response.headers.emplace_back(
        "Content-Range",
        "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(bytes.size()));
    // Both ends are inclusive, hence the + 1: 0 to 99 is 100 bytes.
    response.body = bytes.substr(first, last - first + 1);
    return response;
  }
  response.body = std::move(bytes);
  return response;
}

}  // namespace reelmark::backend::storage
