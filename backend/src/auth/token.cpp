/*
 * Answers token requests: token picks one of three grants by grant_type, and a grant ends in a
 * session answer or an error. Each grant validates its fields first, then works inside one
 * transact call. An error returned after rows were changed needs care, because its commit flag
 * decides whether those changes are kept. The password grant also updates the sign-in attempt
 * counts, which it does outside its transaction.
 */
#include "auth/accounts.hpp"
#include "auth/codes.hpp"
#include "auth/endpoints.hpp"
#include "auth/password.hpp"
#include "auth/refresh_rules.hpp"
#include "auth/replies.hpp"
#include "auth/request_fields.hpp"
#include "auth/session_answer.hpp"
#include "auth/sessions.hpp"

namespace reelmark::backend::auth {
namespace {

// Pairs the OAuth error invalid_grant with a more exact code, under status 400.
AuthError grant_error(std::string code, std::string message) {
  return {400, std::move(code), std::move(message), "invalid_grant"};
}

AuthError banned() { return grant_error("user_banned", "User is banned"); }

Answer password_grant(Context& ctx, const json& body) {
  auto email_text = text_field(body, "email");
  if (!email_text) return std::unexpected(email_text.error());
  auto password = text_field(body, "password");
  if (!password) return std::unexpected(password.error());
  if (!*email_text) {
    return std::unexpected(errors::validation("Sign-in requires an email address and a password"));
  }
  const auto email = normalize_email(**email_text);
  if (!email || !*password || (*password)->empty()) {
    return std::unexpected(errors::invalid_credentials());
  }
  // Refused before the password is checked, so a blocked address learns nothing either way.
  auto& attempts = *ctx.sign_in_attempts;
  if (attempts.blocked(*email, AttemptLimiter::Clock::now())) {
    return std::unexpected(errors::too_many_sign_in_attempts());
  }
  auto answer = transact(ctx, [&](Tx& tx) -> Answer {
    const auto user = find_user_by_email(tx, *email);
    // The empty iterator stands in only when there is no user, and the test below stops at !user
    // before comparing it.
    const auto hash = user ? user->find("encrypted_password") : json::const_iterator{};
    if (!user || hash == user->end() || !hash->is_string()) {
      // An unknown address and an account without a stored hash get the same error as a wrong
      // password. They still go through spend_password_time, because skipping the hashing work
      // would let the response time show which addresses exist.
      spend_password_time(**password);
      return std::unexpected(errors::invalid_credentials());
    }
    if (!verify_password(hash->get<std::string>(), **password)) {
      return std::unexpected(errors::invalid_credentials());
    }
    // Ban and confirmation are checked only after the password matched, so someone without it gets
    // invalid_credentials and learns neither.
    if (user->value("is_banned", false)) return std::unexpected(banned());
    if (user->at("email_confirmed_at").is_null()) {
      return std::unexpected(grant_error("email_not_confirmed", "Email not confirmed"));
    }
    return reply(200, sign_in(ctx, tx, user->at("id").get<std::string>(), "password", "email"));
  });
  // Only invalid_credentials counts as a failure. A ban, an unconfirmed address or a database
  // error leaves the count as it was, and a success clears it.
  if (answer) {
    attempts.clear(*email);
  } else if (answer.error().code == "invalid_credentials") {
    attempts.record_failure(*email, AttemptLimiter::Clock::now());
  }
  return answer;
}

}  // namespace

Answer refresh_grant(Context& ctx, const json& body) {
  auto presented = text_field(body, "refresh_token");
  if (!presented) return std::unexpected(presented.error());
  if (!*presented || (*presented)->empty()) {
    return std::unexpected(grant_error("validation_failed", "A refresh token is required"));
  }
  return transact(ctx, [&](Tx& tx) -> Answer {
    const auto stored = lock_refresh_token(tx, **presented);
    if (!stored) {
      return std::unexpected(
          grant_error("refresh_token_not_found", "Invalid Refresh Token: Refresh Token Not Found"));
    }
    const auto now = Clock::now();
    PresentedToken token;
    token.revoked = stored->at("revoked").get<bool>();
    token.session_alive = stored->at("session_alive").get<bool>();
    // The row gives an age in seconds, turned back into a time on this process's clock: 4.5
    // becomes now minus 4.5 seconds. As decide_refresh gets the same now, this clock and the
    // database's need not agree. Anything but a number leaves revoked_at at its default.
    if (const auto& age = stored->at("revoked_age"); age.is_number()) {
      token.revoked_at =
          now - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(age.get<double>()));
    }
    switch (decide_refresh(token, now, ctx.settings.refresh_reuse_interval)) {
      case RefreshDecision::refuse:
        return std::unexpected(grant_error("session_expired", "Invalid Refresh Token: Session Expired"));
      case RefreshDecision::revoke_family: {
        end_session(tx, ctx.ended_sessions, stored->at("session_id").get<std::string>());
        auto error = grant_error("refresh_token_already_used", "Invalid Refresh Token: Already Used");
        // Without commit the error would undo end_session in the database, and the session would
        // survive the reuse of its token.
        error.commit = true;
        return std::unexpected(error);
      }
      case RefreshDecision::rotate:
        revoke_refresh_token(tx, stored->at("id").get<std::int64_t>());
        break;
      // Skips the revocation but still goes on to issue a child token, as rotate does.
      case RefreshDecision::tolerate_reuse:
        break;
    }
    const std::string user_id = stored->at("user_id");
    // The user is looked up on each refresh, so a ban takes hold at the next one even for a
    // session opened before it.
    const auto user = find_user(tx, user_id);
    if (!user) return std::unexpected(grant_error("user_not_found", "User not found"));
    if (user->value("is_banned", false)) return std::unexpected(banned());
    return reply(200, session_answer(ctx, tx, user_id, issue_child_token(tx, *stored)));
  });
}

namespace {

Answer pkce_grant(Context& ctx, const json& body) {
  auto code = text_field(body, "auth_code");
  if (!code) return std::unexpected(code.error());
  auto verifier = text_field(body, "code_verifier");
  if (!verifier) return std::unexpected(verifier.error());
  if (!*code || (*code)->empty() || !*verifier || (*verifier)->empty()) {
    return std::unexpected(
        errors::validation("invalid request: both auth code and code verifier should be non-empty"));
  }
  return transact(ctx, [&](Tx& tx) -> Answer {
    const auto flow = lock_flow_by_code(tx, **code, ctx.settings.flow_state_expiry);
    if (!flow) {
      return std::unexpected(
          AuthError{404, "flow_state_not_found", "invalid flow state, no valid flow state found"});
    }
    const std::string flow_id = flow->at("id");
    // The flow is deleted although the answer is an error, so commit has to be set here as well.
    if (flow->at("expired").get<bool>()) {
      delete_flow(tx, flow_id);
      auto error = AuthError{400, "flow_state_expired", "invalid flow state, flow state has expired"};
      error.commit = true;
      return std::unexpected(error);
    }
    const auto method = parse_challenge_method(flow->value("code_challenge_method", ""));
    // A wrong verifier returns before delete_flow, so the flow remains for the client that holds
    // the right one.
    if (!method || !verifier_matches(**verifier, flow->value("code_challenge", ""), *method)) {
      return std::unexpected(AuthError{400, "bad_code_verifier",
                                       "code challenge does not match previously saved code verifier"});
    }
    // Deleted in the same transaction that signs in, so a code that led to a session cannot be
    // exchanged again.
    delete_flow(tx, flow_id);
    const std::string user_id = flow->at("user_id");
    const auto user = find_user(tx, user_id);
    if (!user) return std::unexpected(grant_error("user_not_found", "User not found"));
    if (user->value("is_banned", false)) return std::unexpected(banned());
    // Any method other than oauth is passed on as otp, and a flow without a provider_type counts
    // as email.
    const bool oauth = flow->value("authentication_method", "") == "oauth";
    return reply(200,
                 sign_in(ctx, tx, user_id, oauth ? "oauth" : "otp", flow->value("provider_type", "email")));
  });
}

}  // namespace

Answer token(Context& ctx, const http::Request& request) {
  auto query = query_of(request);
  if (!query) return std::unexpected(query.error());
  auto body = body_object(request);
  if (!body) return std::unexpected(body.error());
  // A missing grant_type becomes an empty string and falls through to the unsupported answer.
  const auto grant = http::query_value(*query, "grant_type").value_or("");
  if (grant == "password") return password_grant(ctx, *body);
  if (grant == "refresh_token") return refresh_grant(ctx, *body);
  if (grant == "pkce") return pkce_grant(ctx, *body);
  return std::unexpected(AuthError{400, "validation_failed",
                                   "Unsupported grant_type: use password, refresh_token or pkce",
                                   "unsupported_grant_type"});
}

}  // namespace reelmark::backend::auth
