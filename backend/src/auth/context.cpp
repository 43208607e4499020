#include "auth/context.hpp"

#include <spdlog/spdlog.h>

#include "auth/accounts.hpp"
#include "auth/mail_message.hpp"
#include "auth/password.hpp"
#include "auth/url.hpp"
#include "auth/user_view.hpp"
#include "db/sqlstate.hpp"
#include "http/request_reader.hpp"
#include "tokens/jwt.hpp"

namespace reelmark::backend::auth {
namespace {

std::string_view bearer_token(const http::Request& request) {
  const std::string_view value = request.header("Authorization");
  if (value.size() < 7 || !http::iequals(value.substr(0, 7), "bearer ")) return {};
  std::string_view token = value.substr(7);
  while (token.starts_with(' ')) token.remove_prefix(1);
  return token;
}

// What each kind of code is called where it shows.
struct CodeUse {
  MailKind mail;
  std::string_view verify_type;            // the link's type parameter
  std::string_view authentication_method;  // how a PKCE flow records it
  std::string_view sent_column;            // the auth.users column stamped on sending
};

CodeUse code_use(CodeKind kind) {
  switch (kind) {
    case CodeKind::confirmation: return {MailKind::signup, "signup", "email/signup", "confirmation_sent_at"};
    case CodeKind::recovery: return {MailKind::recovery, "recovery", "recovery", "recovery_sent_at"};
    case CodeKind::email_change:
      return {MailKind::email_change, "email_change", "email_change", "email_change_sent_at"};
  }
  return {MailKind::signup, "signup", "email/signup", "confirmation_sent_at"};
}

}  // namespace

Answer transact(Context& ctx, const std::function<Answer(Tx&)>& fn) {
  std::optional<Answer> answer;
  std::vector<std::function<void()>> after_commit;
  const auto done = ctx.database.as_owner([&](db::Connection& connection) {
    Tx tx(connection);
    try {
      answer = fn(tx);
    } catch (const StoreError& e) {
      if (e.error().sqlstate == db::sqlstate::unique_violation) {
        answer = std::unexpected(errors::email_exists());
      } else {
        spdlog::error("auth: database statement failed: {} ({})", e.error().message, e.error().sqlstate);
        answer = std::unexpected(errors::unexpected("Database error while handling the request"));
      }
      return false;
    }
    const bool commits = answer->has_value() || answer->error().commit;
    if (commits) after_commit = tx.take_after_commit();
    return commits;
  });
  if (!done) {
    spdlog::error("auth: transaction failed: {} ({})", done.error().message, done.error().sqlstate);
    if (answer && !answer->has_value()) return answer.value();
    return std::unexpected(errors::unexpected("Database error while handling the request"));
  }
  for (const auto& action : after_commit) action();
  if (!answer) return std::unexpected(errors::unexpected("The request was not handled"));
  return *answer;
}

http::Response reply(int status, const json& body) {
  auto response = http::Response::json(status, body);
  response.headers.emplace_back(api_version_header, api_version);
  return response;
}

http::Response redirect(int status, const std::string& location) {
  http::Response response;
  response.status = status;
  response.headers.emplace_back("Location", location);
  response.headers.emplace_back(api_version_header, api_version);
  return response;
}

http::Response no_content() {
  http::Response response;
  response.status = 204;
  response.headers.emplace_back(api_version_header, api_version);
  return response;
}

std::expected<http::QueryParams, AuthError> query_of(const http::Request& request) {
  auto params = http::read_query(request);
  if (!params) return std::unexpected(errors::validation("The query string is not validly encoded"));
  return std::move(*params);
}

AuthError body_refusal(http::ReadError error) {
  return errors::bad_json(error == http::ReadError::not_object ? "the body must be a JSON object"
                                                               : "the body is not valid JSON");
}

std::expected<json, AuthError> body_object(const http::Request& request) {
  auto body = http::read_json_object(request);
  if (!body) return std::unexpected(body_refusal(body.error()));
  return std::move(*body);
}

std::expected<std::optional<std::string>, AuthError> text_field(const json& body, const char* name) {
  const auto it = body.find(name);
  if (it == body.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) return std::unexpected(errors::validation(std::string(name) + " must be a string"));
  return it->get<std::string>();
}

std::expected<std::optional<json>, AuthError> object_field(const json& body, const char* name) {
  const auto it = body.find(name);
  if (it == body.end() || it->is_null()) return std::nullopt;
  if (!it->is_object()) return std::unexpected(errors::validation(std::string(name) + " must be a JSON object"));
  return *it;
}

std::expected<std::optional<bool>, AuthError> bool_field(const json& body, const char* name) {
  const auto it = body.find(name);
  if (it == body.end() || it->is_null()) return std::nullopt;
  if (!it->is_boolean()) return std::unexpected(errors::validation(std::string(name) + " must be true or false"));
  return it->get<bool>();
}

std::expected<std::optional<Challenge>, AuthError> read_challenge(
    const std::optional<std::string>& challenge, const std::optional<std::string>& method) {
  if (!challenge || challenge->empty()) return std::nullopt;
  const auto parsed = parse_challenge_method(method.value_or("s256"));
  if (!parsed) return std::unexpected(errors::validation("Code challenge method must be s256 or plain"));
  if (!is_valid_code_text(*challenge)) {
    return std::unexpected(errors::validation("Code challenge must be 43 to 128 characters of A-Z, a-z, 0-9, '-', '.', '_' or '~'"));
  }
  return Challenge{*challenge, *parsed};
}

std::expected<std::optional<Challenge>, AuthError> body_challenge(const json& body) {
  auto challenge = text_field(body, "code_challenge");
  if (!challenge) return std::unexpected(challenge.error());
  auto method = text_field(body, "code_challenge_method");
  if (!method) return std::unexpected(method.error());
  return read_challenge(*challenge, *method);
}

std::string redirect_target(const Context& ctx, const std::optional<std::string>& requested) {
  if (requested && redirect_allowed(*requested, ctx.settings.site_url, ctx.settings.redirect_urls)) {
    return *requested;
  }
  return ctx.settings.site_url;
}

std::expected<CurrentUser, AuthError> current_user(const Context& ctx, const http::Request& request) {
  const std::string_view token = bearer_token(request);
  if (token.empty()) return std::unexpected(errors::no_authorization());
  auto claims = ctx.signer.verify(token);
  if (!claims) {
    return std::unexpected(errors::bad_jwt(claims.error().kind == tokens::JwtError::Kind::expired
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
  if (!row) return std::unexpected(errors::user_not_found_for_token());
  if (!session_exists(tx, user.session_id, user.user_id)) return std::unexpected(errors::session_not_found());
  return *row;
}

json session_answer(Context& ctx, Tx& tx, std::string_view user_id, const IssuedRefresh& issued) {
  const auto row = find_user(tx, user_id);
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

http::QueryParams session_fragment(const json& session, std::string_view type) {
  http::QueryParams params = {
      {"access_token", session.at("access_token").get<std::string>()},
      {"expires_at", std::to_string(session.at("expires_at").get<std::int64_t>())},
      {"expires_in", std::to_string(session.at("expires_in").get<std::int64_t>())},
      {"refresh_token", session.at("refresh_token").get<std::string>()},
      {"token_type", "bearer"}};
  if (!type.empty()) params.emplace_back("type", std::string(type));
  return params;
}

std::expected<void, AuthError> mail_code(Context& ctx, Tx& tx, const CodeMail& mail) {
  const CodeUse use = code_use(mail.kind);
  std::optional<std::string> flow_id;
  if (mail.challenge) {
    FlowStart flow;
    flow.user_id = mail.user_id;
    flow.code_challenge = mail.challenge->text;
    flow.method = mail.challenge->method;
    flow.authentication_method = std::string(use.authentication_method);
    flow.provider = "email";
    flow.redirect_to = mail.redirect_to;
    flow_id = create_flow(tx, flow);
  }
  // The column is one of three fixed names, never request input.
  tx.run("update auth.users set " + std::string(use.sent_column) + " = now() where id = $1::uuid",
         {mail.user_id});
  const SentCode sent = issue_code(tx, {mail.user_id, mail.kind, mail.address, flow_id,
                                        mail.redirect_to, ctx.settings.otp_expiry});
  const std::string link = ctx.settings.external_url + "/auth/v1/verify?" +
                           encode_params({{"token", sent.link_token},
                                          {"type", std::string(use.verify_type)},
                                          {"redirect_to", mail.redirect_to}});
  const auto message = compose_mail(use.mail, ctx.settings.mail_from, mail.address, sent.otp, link);
  if (auto delivered = ctx.mailer.send(message); !delivered) {
    spdlog::error("auth: {} e-mail could not be delivered: {}", use.verify_type, delivered.error());
    return std::unexpected(errors::unexpected("Error sending " + std::string(use.verify_type) + " email"));
  }
  return {};
}

std::expected<MailRequest, AuthError> read_mail_request(const Context& ctx,
                                                        const http::Request& request,
                                                        const char* missing_email) {
  auto query = query_of(request);
  if (!query) return std::unexpected(query.error());
  auto body = body_object(request);
  if (!body) return std::unexpected(body.error());
  auto text = text_field(*body, "email");
  if (!text) return std::unexpected(text.error());
  if (!*text || (*text)->empty()) return std::unexpected(errors::validation(missing_email));
  auto email = normalize_email(**text);
  if (!email) return std::unexpected(errors::validation("Unable to validate email address: invalid format"));
  auto challenge = body_challenge(*body);
  if (!challenge) return std::unexpected(challenge.error());
  return MailRequest{std::move(*body), std::move(*email), std::move(*challenge),
                     redirect_target(ctx, http::query_value(*query, "redirect_to"))};
}

void spend_password_time(std::string_view password) {
  static const std::string dummy = hash_password("reelmark-timing-equaliser");
  (void)verify_password(dummy, password);
}

}  // namespace reelmark::backend::auth
