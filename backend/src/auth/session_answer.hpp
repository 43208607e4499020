#pragma once
// Answering with a session: starting one for an account, the session body with its signed
// access token, and the same as a redirect's fragment.
#include <string_view>

#include <nlohmann/json.hpp>

#include "auth/context.hpp"
#include "auth/sessions.hpp"
#include "auth/store.hpp"
#include "http/url.hpp"

namespace reelmark::backend::auth {

// Starts a session for the account and answers with it; method is how the user proved who
// they are ("password", "otp", "oauth"), provider the identity used.
[[nodiscard]] nlohmann::json sign_in(Context& ctx, Tx& tx, std::string_view user_id, std::string_view method,
                                     std::string_view provider);
// The session answer for an account and an issued refresh token.
[[nodiscard]] nlohmann::json session_answer(Context& ctx, Tx& tx, std::string_view user_id,
                                            const IssuedRefresh& issued);

// A session answer as the parameters of a redirect's fragment (the implicit flow), with the
// verification type when there is one.
[[nodiscard]] http::QueryParams session_fragment(const nlohmann::json& session, std::string_view type);

}  // namespace reelmark::backend::auth
