/*
 * Builds the service's refusals and renders them as JSON responses. Each factory fixes a status, a
 * machine code and a text; to_response then adds the optional OAuth and weak-password members only
 * when the error carries them. The commit flag never reaches the client, as it only steers the
 * transaction.
 */
#include "auth/errors.hpp"

#include <nlohmann/json.hpp>

namespace reelmark::backend::auth {

http::Response to_response(const AuthError& error) {
  // The same code goes out under both names, so either generation of client finds it.
  nlohmann::json body = {{"code", error.code}, {"error_code", error.code}, {"msg", error.message}};
  if (error.oauth_error) {
    body["error"] = *error.oauth_error;
    body["error_description"] = error.message;
  }
  // The reasons are sent as their own list, so a client can show them without parsing the text.
  if (error.weak_password) {
    body["weak_password"] = {{"reasons", error.weak_password->reasons},
                             {"message", error.weak_password->message}};
  }
  auto response = http::Response::json(error.status, body);
  response.headers.emplace_back(api_version_header, api_version);
  return response;
}

namespace errors {

AuthError bad_json(const std::string& detail) {
  return {400, "bad_json", "Could not parse request body as JSON: " + detail};
}
AuthError validation(const std::string& message) { return {400, "validation_failed", message}; }
AuthError invalid_credentials() {
  // The fourth value fills oauth_error, so this refusal also gets "error" and "error_description"
  // in its body.
  return {400, "invalid_credentials", "Invalid login credentials", "invalid_grant"};
}
// The same answer for every address, known or not, so it reveals nothing about accounts.
AuthError too_many_sign_in_attempts() {
  return {429, "over_request_rate_limit", "Too many sign-in attempts. Try again in a few minutes.",
          "invalid_grant"};
}
// Likewise one answer for every address, whether a code was ever sent there or not.
AuthError too_many_code_attempts() {
  return {429, "over_request_rate_limit", "Too many code attempts. Try again in a few minutes."};
}
AuthError no_authorization() {
  return {401, "no_authorization", "This endpoint requires a valid Bearer token"};
}
AuthError bad_jwt(const std::string& detail) { return {403, "bad_jwt", "invalid JWT: " + detail}; }
AuthError session_not_found() {
  return {403, "session_not_found", "Session from session_id claim in JWT does not exist"};
}
AuthError user_not_found_for_token() {
  return {403, "user_not_found", "User from sub claim in JWT does not exist"};
}
AuthError not_admin() { return {403, "not_admin", "User not allowed"}; }
// One text covers both an expired and a wrong code, so the answer does not tell which it was.
AuthError otp_expired() { return {403, "otp_expired", "Token has expired or is invalid"}; }
AuthError weak_password(const WeakPassword& weak) {
  // The constructor takes no password details, so they are attached afterwards; the message
  // appears both in "msg" and inside "weak_password".
  AuthError e{422, "weak_password", weak.message};
  e.weak_password = weak;
  return e;
}
AuthError email_exists() {
  return {422, "email_exists", "A user with this email address has already been registered"};
}
AuthError unexpected(const std::string& message) { return {500, "unexpected_failure", message}; }
AuthError signup_disabled() { return {422, "signup_disabled", "Signups not allowed for this instance"}; }

}  // namespace errors
}  // namespace reelmark::backend::auth
