#pragma once
// admin-actions: the administration console's server function. The frame answers 401 to a
// caller without a user token and 403 to a user who is not an application administrator, then
// hands the body to the handler its "action" names. Handlers come in groups, one file each
// (overview_actions.cpp, user_actions.cpp …), and read through reelmark_admin functions that
// refuse non-administrators again, so no handler can forget the check.
#include <expected>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "functions/registry.hpp"

namespace reelmark::backend::functions::admin {

// A handler gets the call and its body (a JSON object with "action").
using AdminAction = std::function<http::Response(const FunctionCall&, const nlohmann::json& body)>;

class AdminActions {
 public:
  // Registering a name twice is a programming error.
  void add(std::string name, AdminAction action);
  [[nodiscard]] const AdminAction* find(std::string_view name) const;

 private:
  std::map<std::string, AdminAction, std::less<>> actions_;
};

// Mails an address a password-reset code through the auth service; answers the auth service's
// reply. Unset in a build without one, and then the console says resets are unavailable.
using PasswordRecovery = std::function<http::Response(const std::string& address)>;

struct AdminSettings {
  PasswordRecovery password_recovery;
};

// Every action of the console.
[[nodiscard]] AdminActions all_admin_actions(const AdminSettings& settings);

// The server function itself.
[[nodiscard]] http::Response admin_actions(const FunctionCall& call, const AdminActions& actions);

// Runs one statement as the caller whose first column of its one row is a JSON document ({}
// when it has none) and gives that document; the database's refusal becomes the answer to
// return, with its own status ({"error": text}). A read-only call runs in a read-only
// transaction, so the database refuses any write it would make.
enum class Access { read_write, read_only };
[[nodiscard]] std::expected<nlohmann::json, http::Response> query_json(const FunctionCall& call,
                                                                       std::string_view sql,
                                                                       const std::vector<db::Param>& params,
                                                                       Access access = Access::read_write);

// query_json answered with 200.
[[nodiscard]] http::Response json_from_database(const FunctionCall& call, std::string_view sql,
                                                const std::vector<db::Param>& params);

}  // namespace reelmark::backend::functions::admin
