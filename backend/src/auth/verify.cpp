/*
 * Redeems mailed codes, either from an opened link (verify_link) or from a request body
 * (verify_code). Both look up and lock the code in a transaction, refuse a missing or expired one,
 * and let apply_code change the account and delete the code before a session or flow code is
 * issued. The link handler reports the outcome of a lookup as a redirect, the body handler as a
 * plain reply or error. Typed codes also pass through the attempt limiter in ctx, which is
 * consulted before the transaction and updated after it.
 */
#include "auth/accounts.hpp"
#include "auth/codes.hpp"
#include "auth/endpoints.hpp"
#include "auth/replies.hpp"
#include "auth/request_fields.hpp"
#include "auth/session_answer.hpp"
#include "auth/url.hpp"

namespace reelmark::backend::auth {
namespace {

// Makes the code's change to the account; returns the account's id.
std::expected<std::string, AuthError> apply_code(Tx& tx, CodeKind kind, const json& code) {
  const std::string user_id = code.at("user_id");
  switch (kind) {
    case CodeKind::confirmation:
    case CodeKind::recovery:
      // Opening a recovery mail proves the mailbox as well as a confirmation does.
      confirm_email(tx, user_id);
      break;
    case CodeKind::email_change: {
      const std::string address = code.at("relates_to");
      // The address may have been taken by another account since the mail went out. Returning here
      // comes before any write, so the code is not used up.
      if (email_taken(tx, address, user_id)) return std::unexpected(errors::email_exists());
      apply_email_change(tx, user_id, address);
      break;
    }
  }
  // Deleting the code in the same transaction as the change makes it work once: both happen or
  // neither does.
  delete_code(tx, code);
  return user_id;
}

std::optional<std::string> text_of(const json& row, const char* name) {
  const auto it = row.find(name);
  // Missing, null, non-string and empty values all count as absent, so callers can use value_or or
  // a plain test.
  if (it == row.end() || !it->is_string() || it->get<std::string>().empty()) return std::nullopt;
  return it->get<std::string>();
}

http::Response link_failure(const std::string& target, const std::string& code,
                            const std::string& description) {
  // A browser opened the link, so the failure travels to the target page in the URL fragment
  // instead of as an error body.
  return redirect(303, with_fragment(target, {{"error", "access_denied"},
                                              {"error_code", code},
                                              {"error_description", description}}));
}

}  // namespace

Answer verify_link(Context& ctx, const http::Request& request) {
  auto query = query_of(request);
  if (!query) return std::unexpected(query.error());
  const auto type = http::query_value(*query, "type").value_or("");
  const auto token = http::query_value(*query, "token").value_or("");
  const auto kind = code_kind_for_type(type);
  if (!kind)
    return std::unexpected(
        errors::validation("Verify requires a verification type of signup, recovery or email_change"));
  if (token.empty()) return std::unexpected(errors::validation("Verify requires a token"));
  const std::string fallback = redirect_target(ctx, http::query_value(*query, "redirect_to"));

  return transact(ctx, [&](Tx& tx) -> Answer {
    const auto code = lock_code_by_link(tx, *kind, token);
    if (!code || code->at("expired").get<bool>()) {
      // The failure redirect is an ordinary answer, not an error, so the removal of the expired
      // code is not rolled back with a refusal.
      if (code) delete_code(tx, *code);
      return link_failure(fallback, "otp_expired", "Email link is invalid or has expired");
    }
    // The target chosen when the mail was sent wins over the link's text.
    const std::string target = text_of(*code, "redirect_to").value_or(fallback);
    const auto flow_id = text_of(*code, "flow_state_id");
    auto user_id = apply_code(tx, *kind, *code);
    if (!user_id) return link_failure(target, user_id.error().code, user_id.error().message);
    // A code tied to a flow gets a one-time code in the query and no session here; without a flow
    // the session itself goes into the fragment.
    if (flow_id) {
      return redirect(303, with_query(target, {{"code", issue_auth_code(tx, *flow_id, *user_id)}}));
    }
    const json session = sign_in(ctx, tx, *user_id, "otp", "email");
    return redirect(303, with_fragment(target, session_fragment(session, type)));
  });
}

Answer verify_code(Context& ctx, const http::Request& request) {
  auto body = body_object(request);
  if (!body) return std::unexpected(body.error());
  auto type = text_field(*body, "type");
  if (!type) return std::unexpected(type.error());
  const auto kind = code_kind_for_type(type->value_or(""));
  if (!kind)
    return std::unexpected(
        errors::validation("Verify requires a verification type of signup, recovery or email_change"));
  auto token_hash = text_field(*body, "token_hash");
  if (!token_hash) return std::unexpected(token_hash.error());
  auto token = text_field(*body, "token");
  if (!token) return std::unexpected(token.error());
  auto email_text = text_field(*body, "email");
  if (!email_text) return std::unexpected(email_text.error());
  // A non-empty token_hash takes precedence; token and email are then ignored and email stays
  // empty, which also switches the limiter off below.
  const bool by_link = *token_hash && !(*token_hash)->empty();
  std::optional<std::string> email;
  if (!by_link) {
    if (!*token || (*token)->empty())
      return std::unexpected(errors::validation("Verify requires either a token or a token hash"));
    if (!*email_text)
      return std::unexpected(errors::validation("Verify requires an email address with a token"));
    email = normalize_email(**email_text);
    if (!email)
      return std::unexpected(errors::validation("Unable to validate email address: invalid format"));
  }

  // Typed codes are short enough to guess, so wrong ones are limited per address; an address
  // that was never sent a code is counted and refused the same way. Link tokens are long random
  // secrets and need no limit.
  auto& attempts = *ctx.code_check_attempts;
  if (email && attempts.blocked(*email, AttemptLimiter::Clock::now())) {
    return std::unexpected(errors::too_many_code_attempts());
  }
  auto answer = transact(ctx, [&](Tx& tx) -> Answer {
    std::optional<json> code;
    // The order of the conditional matters: email is empty for a link token and must not be
    // dereferenced.
    const json sent_to_address = by_link ? json::array() : lock_codes_by_address(tx, *kind, *email);
    if (by_link) {
      code = lock_code_by_link(tx, *kind, **token_hash);
    } else {
      // Several codes can be live for one address, so the typed one is compared with each row.
      for (const auto& row : sent_to_address) {
        if (code_matches(row, **token)) code = row;
      }
    }
    auto refused = errors::otp_expired();
    // An error normally rolls the transaction back. The flag asks for a commit, since otherwise
    // the counted attempt or the deleted expired code below would be lost.
    refused.commit = true;
    if (!code) {
      // A wrong typed code counts against every live code for the address.
      for (const auto& row : sent_to_address) count_wrong_code(tx, row, ctx.settings.otp_max_attempts);
      // Wrong and expired codes give the same refusal, so the caller cannot tell them apart.
      return std::unexpected(refused);
    }
    if (code->at("expired").get<bool>()) {
      delete_code(tx, *code);
      return std::unexpected(refused);
    }
    const auto flow_id = text_of(*code, "flow_state_id");
    auto user_id = apply_code(tx, *kind, *code);
    if (!user_id) return std::unexpected(user_id.error());
    // A typed code signs in directly; the PKCE flow that the link would have used is done.
    if (flow_id) delete_flow(tx, *flow_id);
    return reply(200, sign_in(ctx, tx, *user_id, "otp", "email"));
  });
  // Updated after the transaction with its final outcome. Success clears the address's failures,
  // and a wrong or expired code adds one. Another error, such as an email address already taken,
  // leaves the count alone, because the code itself was right.
  if (email) {
    if (answer) {
      attempts.clear(*email);
    } else if (answer.error().code == "otp_expired") {
      attempts.record_failure(*email, AttemptLimiter::Clock::now());
    }
  }
  return answer;
}

}  // namespace reelmark::backend::auth
