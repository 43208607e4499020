/*
 * Turns a request's bearer token into a user id and session id, then into an account row. The
 * first step reads only the token and its signature, so it needs no transaction. The second asks
 * the database whether account and session still exist, which a validly signed token cannot tell.
 */
#include "auth/current_user.hpp"

#include "auth/accounts.hpp"
#include "auth/sessions.hpp"
#include "tokens/jwt.hpp"

namespace reelmark::backend::auth {
namespace {

std::string_view bearer_token(const http::Request& request) {
  const std::string_view value = request.header("Authorization");
  // Seven is the length of "bearer " with its space: "Bearer abc" leaves "abc", while "Basic abc"
  // gives an empty view, which the caller answers with 401.
  if (value.size() < 7 || !http::iequals(value.substr(0, 7), "bearer ")) return {};
  std::string_view token = value.substr(7);
  while (token.starts_with(' ')) token.remove_prefix(1);
  return token;
}

}  // namespace

std::expected<CurrentUser, AuthError> current_user(const Context& ctx, const http::Request& request) {
  const std::string_view token = bearer_token(request);
  if (token.empty()) return std::unexpected(errors::no_authorization());
  auto claims = ctx.signer.verify(token);
  if (!claims) {
    return std::unexpected(
        errors::bad_jwt(claims.error().kind == tokens::JwtError::Kind::expired
                            ? "token has invalid claims: token is expired"
                            : "unable to parse or verify signature, " + claims.error().message));
  }
  const auto sub = claims->find("sub");
  if (sub == claims->end() || !sub->is_string() || sub->get<std::string>().empty()) {
    return std::unexpected(errors::bad_jwt("invalid claim: missing sub claim"));
  }
  const auto session = claims->find("session_id");
  if (session == claims->end() || !session->is_string()) return std::unexpected(errors::session_not_found());
  return CurrentUser{sub->get<std::string>(), session->get<std::string>()};
}

std::expected<json, AuthError> load_current(Tx& tx, const CurrentUser& user) {
  auto row = find_user(tx, user.user_id);
  // The account is looked up first, so a deleted user is reported as such and not as a missing
  // session.
  if (!row) return std::unexpected(errors::user_not_found_for_token());
  if (!session_exists(tx, user.session_id, user.user_id)) return std::unexpected(errors::session_not_found());
  return *row;
}

}  // namespace reelmark::backend::auth
