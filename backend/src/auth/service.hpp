#pragma once
// The auth service behind /auth/v1: sign-up, sign-in (password, refresh token, PKCE code),
// e-mail verification and password recovery, the signed-in user, sign-out, OAuth through
// OpenID Connect providers, public settings and the service role's user administration.
//
// Threads: handle() runs on the server's worker threads, several at once. The service holds
// only read-only settings and thread-safe helpers; every request is one transaction through
// db::Database, so its state lives in the auth schema only.
#include <memory>

#include "auth/settings.hpp"
#include "db/database.hpp"
#include "http/message.hpp"
#include "tokens/ended_sessions.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::auth {

class AuthService {
 public:
  // Access tokens are signed and bearer tokens verified with signer; the sessions the service
  // ends are recorded in ended_sessions. Both must outlive the service.
  AuthService(db::Database& database, const tokens::Signer& signer, tokens::EndedSessions& ended_sessions,
              AuthSettings settings);
  ~AuthService();
  AuthService(const AuthService&) = delete;
  AuthService& operator=(const AuthService&) = delete;

  // request.path is the full path ("/auth/v1/token"); caller is who the request's token says
  // it is (role "anon" without a user token).
  [[nodiscard]] http::Response handle(const http::Request& request, const db::Caller& caller);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace reelmark::backend::auth
