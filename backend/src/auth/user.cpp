/*
 * Serves the signed-in account: reading it, changing it and logging out. The three handlers first
 * resolve the caller with current_user, then parse the request, and open a transaction only when
 * the input has passed. Inside it, reading and updating load the account's row again with
 * load_current, so they work on the stored state. An error returned at any stage becomes the
 * answer.
 */
#include "auth/accounts.hpp"
#include "auth/code_mail.hpp"
#include "auth/codes.hpp"
#include "auth/current_user.hpp"
#include "auth/endpoints.hpp"
#include "auth/password.hpp"
#include "auth/replies.hpp"
#include "auth/request_fields.hpp"
#include "auth/sessions.hpp"

namespace reelmark::backend::auth {

Answer get_user(Context& ctx, const http::Request& request) {
  auto current = current_user(ctx, request);
  if (!current) return std::unexpected(current.error());
  return transact(ctx, [&](Tx& tx) -> Answer {
    auto row = load_current(tx, *current);
    if (!row) return std::unexpected(row.error());
    return reply(200, user_view_of(tx, *row));
  });
}

// Password, metadata and email change in one transaction, so a failure in one part undoes the
// others. Fields left out of the body leave their part of the account alone.
Answer update_user(Context& ctx, const http::Request& request) {
  auto current = current_user(ctx, request);
  if (!current) return std::unexpected(current.error());
  auto query = query_of(request);
  if (!query) return std::unexpected(query.error());
  auto body = body_object(request);
  if (!body) return std::unexpected(body.error());
  // These parsed fields have two layers: the outer test asks whether the field was refused, the
  // inner one whether it was sent at all. Hence !email_text is an error, while an empty
  // *email_text means no change.
  auto email_text = text_field(*body, "email");
  if (!email_text) return std::unexpected(email_text.error());
  auto password = text_field(*body, "password");
  if (!password) return std::unexpected(password.error());
  auto current_password = text_field(*body, "current_password");
  if (!current_password) return std::unexpected(current_password.error());
  auto data = object_field(*body, "data");
  if (!data) return std::unexpected(data.error());
  auto challenge = body_challenge(*body);
  if (!challenge) return std::unexpected(challenge.error());
  std::optional<std::string> email;
  if (*email_text) {
    email = normalize_email(**email_text);
    if (!email)
      return std::unexpected(errors::validation("Unable to validate email address: invalid format"));
  }
  std::optional<std::string> new_hash;
  if (*password) {
    if (auto weak = check_strength(**password, ctx.settings.password)) {
      return std::unexpected(errors::weak_password(*weak));
    }
    // Hashing happens before transact, so no transaction stays open while it runs.
    new_hash = hash_password(**password);
  }
  const std::string redirect_to = redirect_target(ctx, http::query_value(*query, "redirect_to"));

  // Every check comes before the first write, and any refusal rolls the whole update back.
  return transact(ctx, [&](Tx& tx) -> Answer {
    auto row = load_current(tx, *current);
    if (!row) return std::unexpected(row.error());
    const std::string& user_id = current->user_id;
    if (new_hash) {
      const auto stored = row->find("encrypted_password");
      // The column can be null or missing for an account without a password; get<std::string>()
      // below would throw then, so has_password is tested first in both conditions.
      const bool has_password = stored != row->end() && stored->is_string();
      if (*current_password &&
          (!has_password || !verify_password(stored->get<std::string>(), **current_password))) {
        return std::unexpected(
            AuthError{400, "current_password_mismatch", "Current password does not match"});
      }
      if (has_password && verify_password(stored->get<std::string>(), **password)) {
        return std::unexpected(
            AuthError{422, "same_password", "New password should be different from the old password."});
      }
    }
    // The normalized address is compared, so sending the stored address again mails nothing.
    const bool email_changes = email && *email != row->value("email", "");
    if (email_changes && email_taken(tx, *email, user_id)) return std::unexpected(errors::email_exists());

    if (*data) merge_metadata(tx, user_id, "user", **data);
    if (new_hash) {
      tx.run("update auth.users set encrypted_password = $2, updated_at = now() where id = $1::uuid",
             {user_id, *new_hash});
    }
    if (email_changes) {
      // The new address waits in email_change and email itself stays as it is; verifying the
      // mailed code makes the switch.
      tx.run(
          "update auth.users set email_change = $2, updated_at = now() "
          "where id = $1::uuid",
          {user_id, *email});
      if (auto sent = mail_code(ctx, tx, {user_id, CodeKind::email_change, *email, *challenge, redirect_to});
          !sent) {
        return std::unexpected(sent.error());
      }
    }
    // Reads the account again, because row dates from before the writes.
    return reply(200, load_user_view(tx, user_id));
  });
}

Answer logout(Context& ctx, const http::Request& request) {
  auto current = current_user(ctx, request);
  if (!current) return std::unexpected(current.error());
  auto query = query_of(request);
  if (!query) return std::unexpected(query.error());
  // Parsed before the transaction, so an unsupported scope ends no session.
  const auto scope = parse_logout_scope(http::query_value(*query, "scope").value_or(""));
  if (!scope)
    return std::unexpected(errors::validation("Unsupported logout scope: use global, local or others"));
  return transact(ctx, [&](Tx& tx) -> Answer {
    end_sessions(tx, ctx.ended_sessions, current->user_id, current->session_id, *scope);
    return no_content();
  });
}

}  // namespace reelmark::backend::auth
