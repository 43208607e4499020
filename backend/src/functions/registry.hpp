#pragma once
// Server functions: C++ handlers called through /functions/v1/<name>. A handler gets the
// request and the caller, reaches the database only through db::Database::as_caller (so the
// same policies decide as for the table API) and may send mail through the shared outbox.
// It answers with a status and a JSON body; on a status of 400 or more the client hands the
// whole answer to its caller, who reads status and body, so failures answer {"error": text}.
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "auth/mailer.hpp"
#include "db/database.hpp"
#include "http/message.hpp"

namespace reelmark::backend::functions {

// What a handler may use for one call. Everything outlives the call.
struct FunctionCall {
  const http::Request& request;
  const db::Caller& caller;
  db::Database& database;
  const auth::Mailer& mailer;
  const std::string& mail_from;  // the From header of mail the server sends
  const std::string& site_url;   // where the page lives; links in mail are built on it

  // The body as a JSON object (an empty body is {}); otherwise the 400 answer to return.
  [[nodiscard]] std::expected<nlohmann::json, http::Response> json_body() const;
};

using Function = std::function<http::Response(const FunctionCall&)>;

// {"error": message} with the status.
[[nodiscard]] http::Response failure(int status, std::string_view message);

// The database's refusal as the table API would answer it: its status, {"error": message}.
[[nodiscard]] http::Response database_failure(const db::Error& error, const FunctionCall& call);

// Whether the caller is a signed-in user (an authenticated token with a subject).
[[nodiscard]] bool is_signed_in_user(const db::Caller& caller);

// A string field of a JSON body; none when it is absent, null or not a string.
[[nodiscard]] std::optional<std::string> text_field(const nlohmann::json& body, std::string_view name);

class Registry {
 public:
  // Names are kebab-case ("send-invite"); registering a name twice is a programming error.
  void add(std::string name, Function function);
  [[nodiscard]] const Function* find(std::string_view name) const;

 private:
  std::map<std::string, Function, std::less<>> functions_;
};

}  // namespace reelmark::backend::functions
