/*
 * Handles three requests that can mail a code to an address: creating an account, asking for
 * another code and starting a password recovery. Each reads its fields with read_mail_request,
 * then does its database work in one transact call, where mail_code is given the same Tx. resend
 * and recover answer with an empty object even when there is nothing to send, whereas signup
 * answers with the user or, when mailer_autoconfirm is on, with a session.
 */
#include "auth/accounts.hpp"
#include "auth/code_mail.hpp"
#include "auth/codes.hpp"
#include "auth/endpoints.hpp"
#include "auth/password.hpp"
#include "auth/replies.hpp"
#include "auth/request_fields.hpp"
#include "auth/session_answer.hpp"

namespace reelmark::backend::auth {
namespace {

// Mails the code; an empty object answers, whatever was sent.
Answer mailed(Context& ctx, Tx& tx, const CodeMail& mail) {
  if (auto sent = mail_code(ctx, tx, mail); !sent) return std::unexpected(sent.error());
  return reply(200, json::object());
}

}  // namespace

Answer signup(Context& ctx, const http::Request& request) {
  if (ctx.settings.disable_signup) return std::unexpected(errors::signup_disabled());
  auto asked = read_mail_request(ctx, request, "To sign up, please provide your email");
  if (!asked) return std::unexpected(asked.error());
  auto password = text_field(asked->body, "password");
  if (!password) return std::unexpected(password.error());
  // The outer result carries an error from reading the field, the inner optional is empty when
  // there is no value; absent and empty passwords share this answer.
  if (!*password || (*password)->empty()) {
    return std::unexpected(AuthError{422, "validation_failed", "Signup requires a valid password"});
  }
  if (auto weak = check_strength(**password, ctx.settings.password)) {
    return std::unexpected(errors::weak_password(*weak));
  }
  auto data = object_field(asked->body, "data");
  if (!data) return std::unexpected(data.error());
  const json metadata = data->value_or(json::object());
  const bool autoconfirm = ctx.settings.mailer_autoconfirm;
  // Hashed before transact, so the transaction is not held open while the hash is computed.
  const std::string hash = hash_password(**password);
  const std::string& email = asked->email;

  return transact(ctx, [&](Tx& tx) -> Answer {
    std::string user_id;
    if (const auto existing = find_user_by_email(tx, email)) {
      if (!existing->at("email_confirmed_at").is_null()) {
        return std::unexpected(AuthError{422, "user_already_exists", "User already registered"});
      }
      // Nobody has proved this address yet, so the newest sign-up's password and data stand.
      user_id = existing->at("id");
      // Rewrites the row already there, so repeated sign-ups for an unconfirmed address keep one
      // user id and do not link the identity twice.
      tx.run(
          "update auth.users set encrypted_password = $2, raw_user_meta_data = $3::jsonb, "
          "updated_at = now() where id = $1::uuid",
          {user_id, hash, metadata.dump()});
    } else {
      user_id = create_user(tx, {email, hash, metadata, json::object(), autoconfirm}, "email").at("id");
      // An email identity has no subject from an outside provider, so the user's own id serves as
      // its sub.
      link_identity(
          tx, user_id, "email", user_id,
          {{"sub", user_id}, {"email", email}, {"email_verified", autoconfirm}, {"phone_verified", false}});
    }
    // Reached from both branches: a user who was already there unconfirmed is confirmed here as
    // well, and no code is mailed.
    if (autoconfirm) {
      confirm_email(tx, user_id);
      return reply(200, sign_in(ctx, tx, user_id, "password", "email"));
    }
    const CodeMail mail{user_id, CodeKind::confirmation, email, asked->challenge, asked->redirect_to};
    if (auto sent = mail_code(ctx, tx, mail); !sent) return std::unexpected(sent.error());
    return reply(200, load_user_view(tx, user_id));
  });
}

Answer resend(Context& ctx, const http::Request& request) {
  auto asked = read_mail_request(ctx, request, "Resend requires an email");
  if (!asked) return std::unexpected(asked.error());
  auto type = text_field(asked->body, "type");
  if (!type) return std::unexpected(type.error());
  // An absent type compares unequal to both strings and is refused here too, so *type holds a
  // value from here on.
  if (*type != "signup" && *type != "email_change") {
    return std::unexpected(errors::validation("Resend supports the types signup and email_change"));
  }

  return transact(ctx, [&](Tx& tx) -> Answer {
    const auto user = find_user_by_email(tx, asked->email);
    // Unknown and already confirmed addresses get the same empty answer, so the endpoint
    // never tells whether an address has an account.
    if (!user) return reply(200, json::object());
    const std::string user_id = user->at("id");
    if (*type == "signup") {
      if (!user->at("email_confirmed_at").is_null()) return reply(200, json::object());
      return mailed(ctx, tx,
                    {user_id, CodeKind::confirmation, asked->email, asked->challenge, asked->redirect_to});
    }
    // The code goes to the address waiting to be confirmed, not to the one in the request, which
    // only finds the account. Without a pending address there is nothing to prove, so the answer
    // is empty.
    const auto pending = user->find("email_change");
    if (pending == user->end() || !pending->is_string()) return reply(200, json::object());
    return mailed(
        ctx, tx,
        {user_id, CodeKind::email_change, pending->get<std::string>(), asked->challenge, asked->redirect_to});
  });
}

Answer recover(Context& ctx, const http::Request& request) {
  auto asked = read_mail_request(ctx, request, "Password recovery requires an email");
  if (!asked) return std::unexpected(asked.error());
  return transact(ctx, [&](Tx& tx) -> Answer {
    const auto user = find_user_by_email(tx, asked->email);
    // The same empty object as after a mailing, so the reply does not reveal whether the address
    // is registered.
    if (!user) return reply(200, json::object());
    return mailed(ctx, tx,
                  {user->at("id").get<std::string>(), CodeKind::recovery, asked->email, asked->challenge,
                   asked->redirect_to});
  });
}

}  // namespace reelmark::backend::auth
