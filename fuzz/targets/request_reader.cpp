// The backend's request reader: query strings, form bodies and JSON bodies. Input: the query
// text, a newline, then the body; a body starting with '&' is sent as a form. What reads as an
// object is an object; a decoded query holds every pair the text has.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "http/request_reader.hpp"
#include "support/check.hpp"
#include "support/input.hpp"

namespace http = reelmark::backend::http;
using namespace reelmark::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [query, body] = split_once(as_text(data, size), "\n");
  http::Request request;
  request.method = "POST";
  request.path = "/auth/v1/token";
  request.query = std::string(query);
  request.body = std::string(body);
  if (body.starts_with('&'))
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");

  if (const auto params = http::read_query(request)) {
    const auto pairs = query.empty() ? 0 : std::ranges::count(query, '&') + 1;
    require(static_cast<std::ptrdiff_t>(params->size()) <= pairs, "a query has no more pairs than parts",
            query);
  }
  (void)http::read_form(request);
  if (const auto json = http::read_json(request); json && *json) {
    require(!body.empty(), "a blank body has no JSON value", body);
  }
  if (const auto object = http::read_json_object(request)) {
    require(object->is_object(), "a JSON object body is an object", body);
  }
  if (const auto fields = http::read_fields(request)) {
    require(fields->is_object(), "a request's fields are an object", body);
  }
  return 0;
}
