/*
 * Runs the administration console's actions: a registry maps names to handlers, and one entry
 * function checks the caller before it looks up and calls the handler the body names. The check
 * asks the database as the caller, and the body is read only once it has passed. Handlers can use
 * query_json to run a statement as the same caller and get either a JSON document or a finished
 * error answer.
 */
#include "functions/admin/admin_actions.hpp"

#include <optional>
#include <stdexcept>

#include "functions/admin/action_groups.hpp"

namespace reelmark::backend::functions::admin {

void AdminActions::add(std::string name, AdminAction action) {
  // emplace copies the name, so it is still there for the message, and leaves the existing handler
  // in place on a duplicate.
  if (!actions_.emplace(name, std::move(action)).second) {
    throw std::logic_error("admin action " + name + " is registered twice");
  }
}

const AdminAction* AdminActions::find(std::string_view name) const {
  const auto it = actions_.find(name);
  // The pointer leads into the map, so it is valid only as long as the registry lives.
  return it == actions_.end() ? nullptr : &it->second;
}

AdminActions all_admin_actions(const AdminSettings& settings) {
  AdminActions actions;
  add_overview_actions(actions);
  add_erasure_actions(actions);
  add_user_actions(actions, settings.password_recovery);
  add_email_actions(actions);
  return actions;
}

http::Response admin_actions(const FunctionCall& call, const AdminActions& actions) {
  // Settled from the role alone, before any database work.
  if (call.caller.role != "authenticated") return failure(401, "sign in with an administrator account");
  bool is_admin = false;
  // The callback can only return a bool, so the statement's own error is carried out through this
  // variable.
  std::optional<db::Error> refused;
  auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    auto rows = conn.exec("select public.is_app_admin()");
    if (!rows) {
      refused = rows.error();
      return false;
    }
    // PostgreSQL writes a true boolean as "t"; false, null or an unexpected number of rows leaves
    // the caller without access.
    is_admin = rows->rows() == 1 && rows->value(0, 0) == "t";
    return true;
  });
  // The statement's error comes first, as it names the cause; ran.error() is read only when the
  // callback recorded none. A failed check therefore ends here and never counts as a plain "not an
  // administrator".
  if (refused || !ran) return database_failure(refused ? *refused : ran.error(), call);
  if (!is_admin) return failure(403, "this account is not an application administrator");

  auto body = call.json_body();
  if (!body) return body.error();
  const auto name = text_field(*body, "action");
  if (!name) return failure(400, "action is required");
  const AdminAction* action = actions.find(*name);
  if (action == nullptr) return failure(400, "unknown action: " + *name);
  return (*action)(call, *body);
}

std::expected<nlohmann::json, http::Response> query_json(const FunctionCall& call, std::string_view sql,
                                                         const std::vector<db::Param>& params,
                                                         Access access) {
  std::optional<db::Error> refused;
  nlohmann::json answer;
  auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    if (access == Access::read_only) {
      // Must run before the statement and in the same transaction, or the statement's writes would
      // not be refused.
      if (auto set = conn.exec("set transaction read only"); !set) {
        refused = set.error();
        return false;
      }
    }
    auto rows = conn.exec(sql, params);
    if (!rows) {
      refused = rows.error();
      return false;
    }
    // No row, several rows or a null first column all give {}, so callers get an object and not a
    // JSON null.
    answer = rows->rows() == 1 && !rows->is_null(0, 0) ? nlohmann::json::parse(rows->value(0, 0))
                                                       : nlohmann::json::object();
    return true;
  });
  if (refused || !ran) return std::unexpected(database_failure(refused ? *refused : ran.error(), call));
  return answer;
}

http::Response json_from_database(const FunctionCall& call, std::string_view sql,
                                  const std::vector<db::Param>& params) {
  auto answer = query_json(call, sql, params);
  if (!answer) return answer.error();
  return http::Response::json(200, *answer);
}

}  // namespace reelmark::backend::functions::admin
