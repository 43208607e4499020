/*
 * Builds the JSON a client receives when it gets a session. sign_in() records the sign-in, starts
 * a session and passes its refresh token to session_answer(), which can also be called directly
 * with a token issued for an existing session. session_fragment() then flattens such an answer for
 * a redirect.
 */
#include "auth/session_answer.hpp"

#include <chrono>
#include <cstdint>
#include <string>

#include "auth/accounts.hpp"
#include "auth/user_view.hpp"

namespace reelmark::backend::auth {

json session_answer(Context& ctx, Tx& tx, std::string_view user_id, const IssuedRefresh& issued) {
  // The account must exist in this transaction, as the row is used without a check.
  const auto row = find_user(tx, user_id);
  // The access token and the session body are both built from this one context, so they share one
  // issue time and lifetime.
  const TokenContext token_ctx{ctx.settings.issuer(), issued.session_id, issued.amr,
                               std::chrono::system_clock::now(), ctx.settings.jwt_expiry};
  const std::string access = ctx.signer.sign(access_claims(*row, token_ctx));
  return session_view(access, issued.refresh_token, token_ctx, user_view_of(tx, *row));
}

json sign_in(Context& ctx, Tx& tx, std::string_view user_id, std::string_view method,
             std::string_view provider) {
  record_sign_in(tx, user_id, provider);
  return session_answer(ctx, tx, user_id, start_session(tx, user_id, method));
}

// Expects the body session_answer() makes, as at() throws on a missing key. Numbers become text,
// and the user object is left out.
http::QueryParams session_fragment(const json& session, std::string_view type) {
  http::QueryParams params = {{"access_token", session.at("access_token").get<std::string>()},
                              {"expires_at", std::to_string(session.at("expires_at").get<std::int64_t>())},
                              {"expires_in", std::to_string(session.at("expires_in").get<std::int64_t>())},
                              {"refresh_token", session.at("refresh_token").get<std::string>()},
                              {"token_type", "bearer"}};
  if (!type.empty()) params.emplace_back("type", std::string(type));
  return params;
}

}  // namespace reelmark::backend::auth
