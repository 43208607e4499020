#include "auth/accounts.hpp"
#include "auth/endpoints.hpp"
#include "auth/password.hpp"

namespace reelmark::backend::auth {
namespace {

std::expected<std::string, AuthError> required_email(const json& body, const char* missing) {
  auto text = text_field(body, "email");
  if (!text) return std::unexpected(text.error());
  if (!*text || (*text)->empty()) return std::unexpected(errors::validation(missing));
  auto email = normalize_email(**text);
  if (!email) return std::unexpected(errors::validation("Unable to validate email address: invalid format"));
  return *email;
}

std::expected<std::string, AuthError> requested_redirect(const Context& ctx, const http::Request& request) {
  auto query = query_of(request);
  if (!query) return std::unexpected(query.error());
  return redirect_target(ctx, http::query_value(*query, "redirect_to"));
}

void stamp_sent(Tx& tx, std::string_view user_id, std::string_view column) {
  // The column is one of three fixed names chosen by the caller, never request input.
  tx.run("update auth.users set " + std::string(column) + " = now() where id = $1::uuid",
         {std::string(user_id)});
}

std::expected<void, AuthError> send_confirmation(Context& ctx, Tx& tx, std::string_view user_id,
                                                 const std::string& email,
                                                 const std::optional<Challenge>& challenge,
                                                 const std::string& redirect_to) {
  const auto flow = start_flow_if_pkce(tx, challenge, user_id, "email/signup", redirect_to);
  stamp_sent(tx, user_id, "confirmation_sent_at");
  return send_code(ctx, tx,
                   {std::string(user_id), CodeKind::confirmation, email, flow, redirect_to,
                    ctx.settings.otp_expiry},
                   "signup");
}

}  // namespace

Answer signup(Context& ctx, const http::Request& request) {
  if (ctx.settings.disable_signup) return std::unexpected(errors::signup_disabled());
  auto body = body_object(request);
  if (!body) return std::unexpected(body.error());
  auto email = required_email(*body, "To sign up, please provide your email");
  if (!email) return std::unexpected(email.error());
  auto password = text_field(*body, "password");
  if (!password) return std::unexpected(password.error());
  if (!*password || (*password)->empty()) {
    return std::unexpected(AuthError{422, "validation_failed", "Signup requires a valid password"});
  }
  if (auto weak = check_strength(**password, ctx.settings.password)) {
    return std::unexpected(errors::weak_password(*weak));
  }
  auto data = object_field(*body, "data");
  if (!data) return std::unexpected(data.error());
  auto challenge = body_challenge(*body);
  if (!challenge) return std::unexpected(challenge.error());
  auto redirect_to = requested_redirect(ctx, request);
  if (!redirect_to) return std::unexpected(redirect_to.error());
  const json metadata = data->value_or(json::object());
  const bool autoconfirm = ctx.settings.mailer_autoconfirm;
  const std::string hash = hash_password(**password);

  return transact(ctx, [&](Tx& tx) -> Answer {
    std::string user_id;
    if (const auto existing = find_user_by_email(tx, *email)) {
      if (!existing->at("email_confirmed_at").is_null()) {
        return std::unexpected(AuthError{422, "user_already_exists", "User already registered"});
      }
      // Nobody has proved this address yet, so the newest sign-up's password and data stand.
      user_id = existing->at("id");
      tx.run(
          "update auth.users set encrypted_password = $2, raw_user_meta_data = $3::jsonb, "
          "updated_at = now() where id = $1::uuid",
          {user_id, hash, metadata.dump()});
    } else {
      user_id = create_user(tx, {*email, hash, metadata, json::object(), autoconfirm}, "email").at("id");
      link_identity(tx, user_id, "email", user_id,
                    {{"sub", user_id}, {"email", *email}, {"email_verified", autoconfirm},
                     {"phone_verified", false}});
    }
    if (autoconfirm) {
      confirm_email(tx, user_id);
      return reply(200, sign_in(ctx, tx, user_id, "password", "email"));
    }
    if (auto sent = send_confirmation(ctx, tx, user_id, *email, *challenge, *redirect_to); !sent) {
      return std::unexpected(sent.error());
    }
    return reply(200, load_user_view(tx, user_id));
  });
}

Answer resend(Context& ctx, const http::Request& request) {
  auto body = body_object(request);
  if (!body) return std::unexpected(body.error());
  auto type = text_field(*body, "type");
  if (!type) return std::unexpected(type.error());
  if (*type != "signup" && *type != "email_change") {
    return std::unexpected(errors::validation("Resend supports the types signup and email_change"));
  }
  auto email = required_email(*body, "Resend requires an email");
  if (!email) return std::unexpected(email.error());
  auto challenge = body_challenge(*body);
  if (!challenge) return std::unexpected(challenge.error());
  auto redirect_to = requested_redirect(ctx, request);
  if (!redirect_to) return std::unexpected(redirect_to.error());

  return transact(ctx, [&](Tx& tx) -> Answer {
    const auto user = find_user_by_email(tx, *email);
    // Unknown and already confirmed addresses get the same empty answer, so the endpoint
    // never tells whether an address has an account.
    if (!user) return reply(200, json::object());
    const std::string user_id = user->at("id");
    if (*type == "signup") {
      if (!user->at("email_confirmed_at").is_null()) return reply(200, json::object());
      if (auto sent = send_confirmation(ctx, tx, user_id, *email, *challenge, *redirect_to); !sent) {
        return std::unexpected(sent.error());
      }
      return reply(200, json::object());
    }
    const auto pending = user->find("email_change");
    if (pending == user->end() || !pending->is_string()) return reply(200, json::object());
    const auto flow = start_flow_if_pkce(tx, *challenge, user_id, "email_change", *redirect_to);
    stamp_sent(tx, user_id, "email_change_sent_at");
    if (auto sent = send_code(ctx, tx,
                              {user_id, CodeKind::email_change, pending->get<std::string>(), flow,
                               *redirect_to, ctx.settings.otp_expiry},
                              "email_change");
        !sent) {
      return std::unexpected(sent.error());
    }
    return reply(200, json::object());
  });
}

Answer recover(Context& ctx, const http::Request& request) {
  auto body = body_object(request);
  if (!body) return std::unexpected(body.error());
  auto email = required_email(*body, "Password recovery requires an email");
  if (!email) return std::unexpected(email.error());
  auto challenge = body_challenge(*body);
  if (!challenge) return std::unexpected(challenge.error());
  auto redirect_to = requested_redirect(ctx, request);
  if (!redirect_to) return std::unexpected(redirect_to.error());

  return transact(ctx, [&](Tx& tx) -> Answer {
    const auto user = find_user_by_email(tx, *email);
    if (!user) return reply(200, json::object());
    const std::string user_id = user->at("id");
    const auto flow = start_flow_if_pkce(tx, *challenge, user_id, "recovery", *redirect_to);
    stamp_sent(tx, user_id, "recovery_sent_at");
    if (auto sent = send_code(ctx, tx,
                              {user_id, CodeKind::recovery, *email, flow, *redirect_to,
                               ctx.settings.otp_expiry},
                              "recovery");
        !sent) {
      return std::unexpected(sent.error());
    }
    return reply(200, json::object());
  });
}

}  // namespace reelmark::backend::auth
