#pragma once
// What auth endpoints read from a request, in the auth error shape: the query, the JSON body,
// its typed fields, a PKCE challenge and the redirect target. The reading itself is the shared
// request reader's; this unit adds auth's refusals and words.
#include <expected>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "auth/context.hpp"
#include "auth/errors.hpp"
#include "auth/pkce.hpp"
#include "http/message.hpp"
#include "http/request_reader.hpp"
#include "http/url.hpp"

namespace reelmark::backend::auth {

// The request's query, or a 400 for a badly encoded one.
[[nodiscard]] std::expected<http::QueryParams, AuthError> query_of(const http::Request& request);
// The body as a JSON object; an empty body is an empty object.
[[nodiscard]] std::expected<nlohmann::json, AuthError> body_object(const http::Request& request);
// The 400 for a body that could not be read as JSON.
[[nodiscard]] AuthError body_refusal(http::ReadError error);
// An optional text field; another type is a 400 naming the field.
[[nodiscard]] std::expected<std::optional<std::string>, AuthError> text_field(const nlohmann::json& body,
                                                                              const char* name);
// An optional object field.
[[nodiscard]] std::expected<std::optional<nlohmann::json>, AuthError> object_field(const nlohmann::json& body,
                                                                                   const char* name);
// An optional boolean field.
[[nodiscard]] std::expected<std::optional<bool>, AuthError> bool_field(const nlohmann::json& body,
                                                                       const char* name);

// The PKCE challenge a request carries, if any, checked.
struct Challenge {
  std::string text;
  ChallengeMethod method;
};
[[nodiscard]] std::expected<std::optional<Challenge>, AuthError> read_challenge(
    const std::optional<std::string>& challenge, const std::optional<std::string>& method);
[[nodiscard]] std::expected<std::optional<Challenge>, AuthError> body_challenge(const nlohmann::json& body);

// The requested redirect when it is allowed, else the site address.
[[nodiscard]] std::string redirect_target(const Context& ctx, const std::optional<std::string>& requested);

}  // namespace reelmark::backend::auth
