#pragma once
// The auth service's refusals in the one shape the client library parses: the error code in
// "code" (read by clients that announce API version 2024-01-01) and "error_code" (older
// clients), the text in "msg", plus "error"/"error_description" on the token endpoint, as
// OAuth clients expect there.
#include <optional>
#include <string>
#include <utility>

#include "auth/password.hpp"
#include "http/message.hpp"

namespace reelmark::backend::auth {

struct AuthError {
  AuthError(int status, std::string code, std::string message,
            std::optional<std::string> oauth_error = std::nullopt)
      : status(status),
        code(std::move(code)),
        message(std::move(message)),
        oauth_error(std::move(oauth_error)) {}

  int status = 400;
  std::string code;                        // stable machine code, e.g. "invalid_credentials"
  std::string message;                     // the user-facing text
  std::optional<std::string> oauth_error;  // "invalid_grant" and kin, for the token endpoint
  std::optional<WeakPassword> weak_password;
  // Keep the transaction's writes although the answer is an error (a counted wrong code, a
  // revoked token family).
  bool commit = false;
};

[[nodiscard]] http::Response to_response(const AuthError& error);

// The header every answer carries, so clients read "code" as the error code.
inline constexpr const char* api_version_header = "X-Supabase-Api-Version";
inline constexpr const char* api_version = "2024-01-01";

// The refusals used in more than one place.
namespace errors {
AuthError bad_json(const std::string& detail);
AuthError validation(const std::string& message);
AuthError invalid_credentials();
AuthError too_many_sign_in_attempts();
AuthError too_many_code_attempts();
AuthError no_authorization();
AuthError bad_jwt(const std::string& detail);
AuthError session_not_found();
AuthError user_not_found_for_token();
AuthError not_admin();
AuthError otp_expired();
AuthError weak_password(const WeakPassword& weak);
AuthError email_exists();
AuthError unexpected(const std::string& message);
AuthError signup_disabled();
}  // namespace errors

}  // namespace reelmark::backend::auth
