// The users page and the user detail: list_users, get_user_detail, the two account switches
// and send_password_reset, which mails the address the database holds for the account.
#include <optional>
#include <string>

#include "functions/admin/action_fields.hpp"
#include "functions/admin/action_groups.hpp"

namespace reelmark::backend::functions::admin {
namespace {

// Serves both switches. The flag is the name of the body field and also the second parameter of
// the query, so both sides must use the same name.
http::Response set_flag(const FunctionCall& call, const nlohmann::json& body, const char* flag) {
  const auto target = text_field(body, "target_user_id");
  if (!target || target->empty()) return failure(400, "target_user_id is required");
  const auto value = body.find(flag);
  // Only a real JSON boolean is accepted: a missing field or the text "true" gets a 400, so an
  // incomplete request cannot switch a flag off by default.
  if (value == body.end() || !value->is_boolean())
    return failure(400, std::string(flag) + " must be true or false");
  return json_from_database(call, "select reelmark_admin.set_account_flag($1::uuid, $2, $3::boolean)",
                            {*target, flag, value->get<bool>() ? "true" : "false"});
}

http::Response send_password_reset(const FunctionCall& call, const nlohmann::json& body,
                                   const PasswordRecovery& recovery) {
  const auto target = text_field(body, "target_user_id");
  if (!target || target->empty()) return failure(400, "target_user_id is required");
  // Tested before the lookup, so a server without password recovery does not query the address at
  // all.
  if (!recovery) return failure(503, "password resets are not available on this server");
  std::optional<db::Error> refused;
  std::string address;
  auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    auto rows = conn.exec("select reelmark_admin.account_email($1::uuid)", {*target});
    if (!rows) {
      refused = rows.error();
      return false;
    }
    address = std::string(rows->value(0, 0));
    return true;
  });
  // The callback can only return false, so it leaves the statement's own error in refused, which
  // is preferred to that of the surrounding call.
  if (refused || !ran) return database_failure(refused ? *refused : ran.error(), call);
  // Called after the database work has returned, so no transaction stays open while the mail is
  // sent.
  const http::Response mailed = recovery(address);
  if (mailed.status >= 400)
    return failure(mailed.status == 429 ? 429 : 502, "the password reset e-mail was not sent");
  return http::Response::json(200, {{"sent", true}});
}

}  // namespace

void add_user_actions(AdminActions& actions, PasswordRecovery password_recovery) {
  actions.add("list_users", [](const FunctionCall& call, const nlohmann::json& body) {
    // The defaults give page 1 with 20 accounts and the exclusion "all". An absent search is
    // passed on as an empty optional, not as empty text.
    const auto page = int_field(body, "page", 1);
    const auto per_page = int_field(body, "per_page", 20);
    if (!page || !per_page) return failure(400, "page and per_page must be whole numbers");
    const auto exclusion = text_field(body, "exclusion").value_or("all");
    return json_from_database(
        call, "select reelmark_admin.list_users($1::integer, $2::integer, $3, $4)",
        {std::to_string(*page), std::to_string(*per_page), exclusion, text_field(body, "search")});
  });
  actions.add("get_user_detail", [](const FunctionCall& call, const nlohmann::json& body) {
    const auto target = text_field(body, "target_user_id");
    if (!target || target->empty()) return failure(400, "target_user_id is required");
    return json_from_database(call, "select reelmark_admin.user_detail($1::uuid)", {*target});
  });
  actions.add("set_excluded_from_metrics", [](const FunctionCall& call, const nlohmann::json& body) {
    return set_flag(call, body, "excluded_from_metrics");
  });
  actions.add("set_test_account", [](const FunctionCall& call, const nlohmann::json& body) {
    return set_flag(call, body, "is_test_account");
  });
  // The recovery function is moved into the lambda, because the action runs after add_user_actions
  // has returned and its parameter is gone.
  actions.add("send_password_reset", [recovery = std::move(password_recovery)](const FunctionCall& call,
                                                                               const nlohmann::json& body) {
    return send_password_reset(call, body, recovery);
  });
}

}  // namespace reelmark::backend::functions::admin
