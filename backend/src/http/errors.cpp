#include "http/errors.hpp"

#include <nlohmann/json.hpp>

namespace reelmark::backend::http {
namespace {

struct Shape {
  int status;
  std::string_view rest_code;      // the table client's codes follow the PGRST families
  std::string_view auth_code;      // the auth client's error_code values
  std::string_view storage_error;  // the storage client's error names
};

Shape shape_of(Refusal kind) {
  switch (kind) {
    case Refusal::bad_request:
      return {400, "PGRST100", "bad_request", "InvalidRequest"};
    case Refusal::no_api_key:
      return {401, "PGRST301", "no_authorization", "Unauthorized"};
    case Refusal::bad_api_key:
      return {401, "PGRST301", "bad_jwt", "Unauthorized"};
    case Refusal::bad_token:
      return {401, "PGRST301", "bad_jwt", "InvalidJWT"};
    case Refusal::expired_token:
      return {401, "PGRST303", "bad_jwt", "InvalidJWT"};
    case Refusal::ended_session:
      return {401, "PGRST303", "session_not_found", "InvalidJWT"};
    case Refusal::not_found:
      return {404, "PGRST125", "not_found", "not_found"};
    case Refusal::too_large:
      return {413, "PGRST413", "request_too_large", "Payload too large"};
    case Refusal::headers_too_large:
      return {431, "PGRST431", "request_too_large", "Headers too large"};
    case Refusal::internal:
      return {500, "PGRST500", "unexpected_failure", "InternalError"};
  }
  return {500, "PGRST500", "unexpected_failure", "InternalError"};
}

nlohmann::json body_of(Refusal kind, const Shape& shape, ErrorStyle style, std::string_view message) {
  if (style == ErrorStyle::storage) {
    // The storage client reads statusCode as a text and shows message; an oversized upload
    // says so in the words its callers look for.
    return {{"statusCode", std::to_string(shape.status)},
            {"error", shape.storage_error},
            {"message", kind == Refusal::too_large
                            ? "The object exceeded the maximum allowed size: " + std::string(message)
                            : std::string(message)}};
  }
  if (style == ErrorStyle::functions) {
    // A refused token says "Invalid JWT", the words a function's caller looks for to tell an
    // ended session from a failed call.
    const bool token =
        kind == Refusal::bad_token || kind == Refusal::expired_token || kind == Refusal::ended_session;
    return {{"code", shape.status},
            {"error", token ? "Invalid JWT: " + std::string(message) : std::string(message)}};
  }
  if (style == ErrorStyle::auth) {
    return {{"code", shape.status}, {"error_code", shape.auth_code}, {"msg", message}};
  }
  return {{"code", shape.rest_code}, {"message", message}, {"details", nullptr}, {"hint", nullptr}};
}

}  // namespace

Response refusal(Refusal kind, ErrorStyle style, std::string_view message) {
  const auto shape = shape_of(kind);
  auto body = body_of(kind, shape, style, message);
  // An expired token is refreshed, a token of an ended session never again: every style names
  // the auth API's code for it, so a client tells the two apart and ends its session.
  if (kind == Refusal::ended_session) body["error_code"] = shape.auth_code;
  return Response::json(shape.status, body);
}

}  // namespace reelmark::backend::http
