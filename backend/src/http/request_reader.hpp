#pragma once
// Reading what a request carries: its query parameters, a form body and a JSON body. Every
// service reads through these, so the rules (decoding, blank bodies, objects only) are the same
// everywhere; each service turns a ReadError into its own error shape and words. Body sizes are
// limited before a service sees the request (the server answers 413 above a route's limit).
#include <expected>
#include <optional>

#include <nlohmann/json.hpp>

#include "http/message.hpp"
#include "http/url.hpp"

namespace reelmark::backend::http {

enum class ReadError {
  bad_query,   // the query has a cut-short or non-hexadecimal %-escape
  bad_form,    // the form body has a cut-short or non-hexadecimal %-escape
  not_json,    // the body is not valid JSON
  not_object,  // the body is JSON but not an object
};

// The decoded name=value pairs of the query in their order, repeated names kept.
[[nodiscard]] std::expected<QueryParams, ReadError> read_query(const Request& request);
// The body read as application/x-www-form-urlencoded pairs, decoded as a query is.
[[nodiscard]] std::expected<QueryParams, ReadError> read_form(const Request& request);
// The body as any JSON value; nullopt when it holds only JSON whitespace (or nothing).
[[nodiscard]] std::expected<std::optional<nlohmann::json>, ReadError> read_json(const Request& request);
// The body as a JSON object; a blank body is an empty object.
[[nodiscard]] std::expected<nlohmann::json, ReadError> read_json_object(const Request& request);
// The body's fields: a form's pairs as text members when the Content-Type says
// application/x-www-form-urlencoded (the last of repeated names wins), else the JSON object.
[[nodiscard]] std::expected<nlohmann::json, ReadError> read_fields(const Request& request);

}  // namespace reelmark::backend::http
