#pragma once
// Sessions and their refresh-token families.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "auth/store.hpp"
#include "tokens/ended_sessions.hpp"

namespace reelmark::backend::auth {

struct IssuedRefresh {
  std::string session_id;
  std::string refresh_token;  // the only time the plain token exists
  nlohmann::json amr;
};

// A new session for the user with its first refresh token; method names how the user proved
// who they are ("password", "otp", "oauth").
IssuedRefresh start_session(Tx& tx, std::string_view user_id, std::string_view method);

// The stored token (locked for this transaction) with its session's state:
// {id, user_id, session_id, revoked, revoked_age (seconds since revocation or null),
//  session_alive, amr}.
[[nodiscard]] std::optional<nlohmann::json> lock_refresh_token(Tx& tx, std::string_view token);
// Marks the token used.
void revoke_refresh_token(Tx& tx, std::int64_t token_id);
// A child of the token in the same session.
IssuedRefresh issue_child_token(Tx& tx, const nlohmann::json& parent);

[[nodiscard]] bool session_exists(Tx& tx, std::string_view session_id, std::string_view user_id);

// Ending a session deletes it with its refresh tokens; once the transaction commits, ended
// holds it, so this process refuses its access tokens from the next request on.
enum class LogoutScope { global, local, others };
[[nodiscard]] std::optional<LogoutScope> parse_logout_scope(std::string_view text);
// Ends sessions relative to the current one.
void end_sessions(Tx& tx, tokens::EndedSessions& ended, std::string_view user_id,
                  std::string_view current_session, LogoutScope scope);
void end_session(Tx& tx, tokens::EndedSessions& ended, std::string_view session_id);
// Ends every session of the account.
void end_user_sessions(Tx& tx, tokens::EndedSessions& ended, std::string_view user_id);

}  // namespace reelmark::backend::auth
