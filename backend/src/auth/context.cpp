/*
 * Runs a request's work inside one database transaction and turns the outcome into an answer. The
 * callback's result decides between commit and rollback, and a thrown store error becomes a
 * refusal. Work queued on the transaction is held back until the commit has succeeded.
 */
#include "auth/context.hpp"

#include <optional>
#include <vector>

#include <spdlog/spdlog.h>

#include "db/sqlstate.hpp"

namespace reelmark::backend::auth {
namespace {

// A database that cannot be reached is a passing outage the client may try again after, not a
// fault of the request.
AuthError database_failure(const db::Error& error) {
  if (db::sqlstate::means_unavailable(error.sqlstate)) {
    return {503, "unexpected_failure", "The database is unavailable; try again in a moment"};
  }
  return errors::unexpected("Database error while handling the request");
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
      // A broken unique constraint answers 422 as a taken address and is not logged; other
      // statement failures are logged and answer 503 or 500.
      if (e.error().sqlstate == db::sqlstate::unique_violation) {
        answer = std::unexpected(errors::email_exists());
      } else {
        spdlog::error("auth: database statement failed: {} ({})", e.error().message, e.error().sqlstate);
        answer = std::unexpected(database_failure(e.error()));
      }
      return false;
    }
    const bool commits = answer->has_value() || answer->error().commit;
    // Moved out here because tx ends with this lambda, while the actions must wait for the commit.
    if (commits) after_commit = tx.take_after_commit();
    return commits;
  });
  if (!done) {
    spdlog::error("auth: transaction failed: {} ({})", done.error().message, done.error().sqlstate);
    // A refusal already decided stands even if the transaction failed; a success does not, as its
    // writes may be lost.
    if (answer && !answer->has_value()) return answer.value();
    return std::unexpected(database_failure(done.error()));
  }
  for (const auto& action : after_commit) action();
  if (!answer) return std::unexpected(errors::unexpected("The request was not handled"));
  return *answer;
}

}  // namespace reelmark::backend::auth
