/*
 * Asks the database, under the caller's own role, who it sees, optionally sends one message, and
 * answers with the status the body asked for. Each step returns at once on failure, so a refused
 * status reaches neither database nor mailer, and a failed query sends no mail.
 */
#include "functions/test_probe.hpp"

namespace reelmark::backend::functions {

http::Response test_probe(const FunctionCall& call) {
  auto body = call.json_body();
  if (!body) return body.error();
  const int status = body->value("status", 200);
  if (status < 200 || status > 599) return failure(400, "status must be from 200 to 599");

  nlohmann::json answer;
  std::string failed;
  auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    auto who = conn.exec("select auth.role(), auth.uid()::text, current_user::text");
    // The callback can only report false, so the query's message is kept outside it and later
    // preferred over the error of as_caller.
    if (!who) {
      failed = who.error().message;
      return false;
    }
    answer = {{"role", who->value(0, 0)},
              {"user_id", who->is_null(0, 1) ? nlohmann::json(nullptr) : nlohmann::json(who->value(0, 1))},
              {"database_role", who->value(0, 2)}};
    return true;
  });
  if (!failed.empty() || !ran) return failure(500, failed.empty() ? ran.error().message : failed);

  answer["mailed"] = false;
  if (const auto to = body->value("mail_to", ""); !to.empty()) {
    auto sent = call.mailer.send({call.mail_from, to, "Reelmark test message",
                                  "This message was sent by the backend's test probe.\n"});
    if (!sent) return failure(502, sent.error());
    answer["mailed"] = true;
  }
  // A status of 404 adds "test-probe answered 404 as asked"; 302 adds nothing.
  if (status >= 400) answer["error"] = "test-probe answered " + std::to_string(status) + " as asked";
  return http::Response::json(status, answer);
}

}  // namespace reelmark::backend::functions
