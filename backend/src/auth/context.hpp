#pragma once
// What every auth endpoint shares: the settings, the database, the token secret and the
// mailer, and the small steps the endpoints have in common (reading the body, running one
// transaction, answering with a session, sending a code).
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "auth/attempt_limiter.hpp"
#include "auth/codes.hpp"
#include "auth/errors.hpp"
#include "auth/mailer.hpp"
#include "auth/sessions.hpp"
#include "auth/settings.hpp"
#include "auth/store.hpp"
#include "db/database.hpp"
#include "http/message.hpp"
#include "http/request_reader.hpp"
#include "http/url.hpp"
#include "tokens/ended_sessions.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::auth {

struct Context {
  db::Database& database;
  const tokens::Signer& signer;
  // Sessions ended here are recorded at once, so the gate refuses their tokens from the next
  // request on (other backends learn of them from the database).
  tokens::EndedSessions& ended_sessions;
  AuthSettings settings;
  Mailer mailer;
  // Failed password sign-ins per address, kept for the life of the process.
  std::shared_ptr<AttemptLimiter> sign_in_attempts = std::make_shared<AttemptLimiter>(kPasswordSignInPolicy);
  // Wrong typed e-mail codes per address, kept for the life of the process.
  std::shared_ptr<AttemptLimiter> code_check_attempts = std::make_shared<AttemptLimiter>(kCodeCheckPolicy);
};

using Answer = std::expected<http::Response, AuthError>;
using json = nlohmann::json;

// Runs fn in one transaction as the schema owner. It commits when fn answers, or when its
// error asks to keep the writes, then runs the transaction's after-commit work; a failed
// statement rolls back and answers 500.
[[nodiscard]] Answer transact(Context& ctx, const std::function<Answer(Tx&)>& fn);

// A JSON answer with the API version header.
[[nodiscard]] http::Response reply(int status, const json& body);
[[nodiscard]] http::Response redirect(int status, const std::string& location);
// 204 with the API version header.
[[nodiscard]] http::Response no_content();

// The request's query, or a 400 for a badly encoded one.
[[nodiscard]] std::expected<http::QueryParams, AuthError> query_of(const http::Request& request);
// The body as a JSON object; an empty body is an empty object.
[[nodiscard]] std::expected<json, AuthError> body_object(const http::Request& request);
// The 400 for a body that could not be read as JSON.
[[nodiscard]] AuthError body_refusal(http::ReadError error);
// An optional text field; another type is a 400 naming the field.
[[nodiscard]] std::expected<std::optional<std::string>, AuthError> text_field(const json& body,
                                                                              const char* name);
// An optional object field.
[[nodiscard]] std::expected<std::optional<json>, AuthError> object_field(const json& body,
                                                                         const char* name);
// An optional boolean field.
[[nodiscard]] std::expected<std::optional<bool>, AuthError> bool_field(const json& body,
                                                                       const char* name);

// The PKCE challenge a request carries, if any, checked.
struct Challenge {
  std::string text;
  ChallengeMethod method;
};
[[nodiscard]] std::expected<std::optional<Challenge>, AuthError> read_challenge(
    const std::optional<std::string>& challenge, const std::optional<std::string>& method);
[[nodiscard]] std::expected<std::optional<Challenge>, AuthError> body_challenge(const json& body);

// The requested redirect when it is allowed, else the site address.
[[nodiscard]] std::string redirect_target(const Context& ctx,
                                          const std::optional<std::string>& requested);

// The signed-in user behind the request's bearer token.
struct CurrentUser {
  std::string user_id;
  std::string session_id;
};
[[nodiscard]] std::expected<CurrentUser, AuthError> current_user(const Context& ctx,
                                                                 const http::Request& request);
// The account row of the current user, after checking its session still exists.
[[nodiscard]] std::expected<json, AuthError> load_current(Tx& tx, const CurrentUser& user);

// Starts a session for the account and answers with it; method is how the user proved who
// they are ("password", "otp", "oauth"), provider the identity used.
[[nodiscard]] json sign_in(Context& ctx, Tx& tx, std::string_view user_id, std::string_view method,
                           std::string_view provider);
// The session answer for an account and an issued refresh token.
[[nodiscard]] json session_answer(Context& ctx, Tx& tx, std::string_view user_id,
                                  const IssuedRefresh& issued);

// A session answer as the parameters of a redirect's fragment (the implicit flow), with the
// verification type when there is one.
[[nodiscard]] http::QueryParams session_fragment(const json& session, std::string_view type);

// A code to mail: issued for the account and kind (replacing the live one), remembered for
// a PKCE client's flow when the request carried a challenge, stamped on the account as sent.
struct CodeMail {
  std::string user_id;
  CodeKind kind = CodeKind::confirmation;
  std::string address;
  std::optional<Challenge> challenge;
  std::string redirect_to;
};
// A mail that cannot be delivered fails the request (and so rolls it back).
[[nodiscard]] std::expected<void, AuthError> mail_code(Context& ctx, Tx& tx, const CodeMail& mail);

// The parts every mailing endpoint reads: the body, the address, the PKCE challenge and the
// redirect target.
struct MailRequest {
  json body;
  std::string email;
  std::optional<Challenge> challenge;
  std::string redirect_to;
};
[[nodiscard]] std::expected<MailRequest, AuthError> read_mail_request(
    const Context& ctx, const http::Request& request, const char* missing_email);

// Burns about the time of one password check, so an unknown address answers as slowly as a
// wrong password.
void spend_password_time(std::string_view password);

}  // namespace reelmark::backend::auth
