/*
 * Turns the parts of a request into typed values or an auth error that the endpoint can return as
 * it is. The field readers share one contract: an error for a wrong type, an empty optional for a
 * field that is not there, else the value. body_challenge() builds on that by reading two text
 * fields and passing them to read_challenge(), which takes plain optionals and so also suits
 * values from a query.
 */
#include "auth/request_fields.hpp"

#include "auth/url.hpp"

namespace reelmark::backend::auth {

std::expected<http::QueryParams, AuthError> query_of(const http::Request& request) {
  auto params = http::read_query(request);
  if (!params) return std::unexpected(errors::validation("The query string is not validly encoded"));
  return std::move(*params);
}

AuthError body_refusal(http::ReadError error) {
  return errors::bad_json(error == http::ReadError::not_object ? "the body must be a JSON object"
                                                               : "the body is not valid JSON");
}

std::expected<json, AuthError> body_object(const http::Request& request) {
  auto body = http::read_json_object(request);
  if (!body) return std::unexpected(body_refusal(body.error()));
  return std::move(*body);
}

// A missing field and an explicit null both give an empty optional, while "" counts as a value and
// is returned. For example, {"email": 5} is refused with "email must be a string".
std::expected<std::optional<std::string>, AuthError> text_field(const json& body, const char* name) {
  const auto it = body.find(name);
  if (it == body.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) return std::unexpected(errors::validation(std::string(name) + " must be a string"));
  return it->get<std::string>();
}

std::expected<std::optional<json>, AuthError> object_field(const json& body, const char* name) {
  const auto it = body.find(name);
  if (it == body.end() || it->is_null()) return std::nullopt;
  if (!it->is_object())
    return std::unexpected(errors::validation(std::string(name) + " must be a JSON object"));
  return *it;
}

std::expected<std::optional<bool>, AuthError> bool_field(const json& body, const char* name) {
  const auto it = body.find(name);
  if (it == body.end() || it->is_null()) return std::nullopt;
  if (!it->is_boolean())
    return std::unexpected(errors::validation(std::string(name) + " must be true or false"));
  return it->get<bool>();
}

std::expected<std::optional<Challenge>, AuthError> read_challenge(const std::optional<std::string>& challenge,
                                                                  const std::optional<std::string>& method) {
  // Without a challenge the method is not looked at, so a bad method alone is no error.
  if (!challenge || challenge->empty()) return std::nullopt;
  // A challenge sent without a method is taken as s256, the stronger of the two.
  const auto parsed = parse_challenge_method(method.value_or("s256"));
  if (!parsed) return std::unexpected(errors::validation("Code challenge method must be s256 or plain"));
  if (!is_valid_code_text(*challenge)) {
    return std::unexpected(errors::validation(
        "Code challenge must be 43 to 128 characters of A-Z, a-z, 0-9, '-', '.', '_' or '~'"));
  }
  return Challenge{*challenge, *parsed};
}

std::expected<std::optional<Challenge>, AuthError> body_challenge(const json& body) {
  auto challenge = text_field(body, "code_challenge");
  if (!challenge) return std::unexpected(challenge.error());
  auto method = text_field(body, "code_challenge_method");
  if (!method) return std::unexpected(method.error());
  return read_challenge(*challenge, *method);
}

// A redirect that is not allowed is replaced without an error, so the caller can redirect to the
// result without checking it again.
std::string redirect_target(const Context& ctx, const std::optional<std::string>& requested) {
  if (requested && redirect_allowed(*requested, ctx.settings.site_url, ctx.settings.redirect_urls)) {
    return *requested;
  }
  return ctx.settings.site_url;
}

}  // namespace reelmark::backend::auth
