/*
 * Turns a request's query or body into decoded pairs or JSON values, returning failures as a
 * ReadError. The JSON readers build on one another: read_fields falls back to read_json_object,
 * which narrows what read_json parsed.
 */
#include "http/request_reader.hpp"

namespace reelmark::backend::http {

std::expected<QueryParams, ReadError> read_query(const Request& request) {
  auto params = parse_query(request.query);
  if (!params) return std::unexpected(ReadError::bad_query);
  return std::move(*params);
}

std::expected<QueryParams, ReadError> read_form(const Request& request) {
  auto params = parse_query(request.body);
  if (!params) return std::unexpected(ReadError::bad_form);
  return std::move(*params);
}

std::expected<std::optional<nlohmann::json>, ReadError> read_json(const Request& request) {
  if (request.body.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
  // The false turns parse exceptions off; bad input comes back as a discarded value instead.
  auto body = nlohmann::json::parse(request.body, nullptr, false);
  if (body.is_discarded()) return std::unexpected(ReadError::not_json);
  return std::optional<nlohmann::json>(std::move(body));
}

std::expected<nlohmann::json, ReadError> read_json_object(const Request& request) {
  auto body = read_json(request);
  if (!body) return std::unexpected(body.error());
  if (!*body) return nlohmann::json::object();
  if (!(*body)->is_object()) return std::unexpected(ReadError::not_object);
  return std::move(**body);
}

std::expected<nlohmann::json, ReadError> read_fields(const Request& request) {
  // A substring test, so a parameter after the media type, such as "; charset=UTF-8", still counts
  // as a form.
  if (request.header("Content-Type").find("application/x-www-form-urlencoded") == std::string_view::npos) {
    return read_json_object(request);
  }
  auto form = read_form(request);
  if (!form) return std::unexpected(form.error());
  auto fields = nlohmann::json::object();
  // Assigning by key overwrites, so a=1&a=2 ends as {"a":"2"}.
  for (auto& [name, value] : *form) fields[name] = std::move(value);
  return fields;
}

}  // namespace reelmark::backend::http
