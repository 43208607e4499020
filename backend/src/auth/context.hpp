#pragma once
// What every auth endpoint shares: the settings, the database, the token secret, the mailer
// and the attempt limits, and running one request's work in one transaction.
#include <expected>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "auth/attempt_limiter.hpp"
#include "auth/errors.hpp"
#include "auth/mailer.hpp"
#include "auth/provider_keys.hpp"
#include "auth/settings.hpp"
#include "auth/store.hpp"
#include "db/database.hpp"
#include "http/message.hpp"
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
  // The OpenID Connect providers' signing keys, kept for the life of the process.
  std::shared_ptr<ProviderKeys> provider_keys = std::make_shared<ProviderKeys>();
};

using Answer = std::expected<http::Response, AuthError>;
using json = nlohmann::json;

// Runs fn in one transaction as the schema owner. It commits when fn answers, or when its
// error asks to keep the writes, then runs the transaction's after-commit work; a failed
// statement rolls back and answers 500.
[[nodiscard]] Answer transact(Context& ctx, const std::function<Answer(Tx&)>& fn);

}  // namespace reelmark::backend::auth
