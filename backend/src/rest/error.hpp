#pragma once
// Errors of the table API in the shape the client reads: {code, message, details, hint} with an
// HTTP status. One place maps database SQLSTATEs and our own PGRST codes to statuses.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "db/database.hpp"

namespace reelmark::backend::rest {

struct ApiError {
  int status = 400;
  std::string code;
  std::string message;
  nlohmann::json details = nullptr;  // text or structured; null when absent
  nlohmann::json hint = nullptr;

  [[nodiscard]] nlohmann::json body() const;
};

// A database error as the client sees it; anon callers get 401 where others get 403.
ApiError from_database(const db::Error& error, bool anonymous);

// Our own error kinds, one constructor each so the codes stay in one file.
namespace errors {
ApiError parse(std::string what, std::string input, std::string reason);  // PGRST100
ApiError invalid_body(std::string reason);                                // PGRST102
ApiError range_not_satisfiable(long long offset, long long total);        // PGRST103
ApiError invalid_range(std::string reason);                               // PGRST103
ApiError schema_not_exposed(std::string schema);                          // PGRST106
ApiError not_acceptable(std::string media_type);                          // PGRST107
ApiError single_row_required(long long rows);                             // PGRST116
ApiError unknown_relationship(std::string parent, std::string target);    // PGRST200
ApiError ambiguous_relationship(std::string parent, std::string target, nlohmann::json options,
                                std::string hint);  // PGRST201
ApiError unknown_function(std::string name, std::string arguments,
                          std::optional<std::string> hint);                  // PGRST202
ApiError ambiguous_function(std::string name, std::string candidates);       // PGRST203
ApiError unknown_write_column(std::string column, std::string table);        // PGRST204
ApiError unknown_table(std::string table, std::optional<std::string> hint);  // PGRST205
ApiError unknown_column(std::string table, std::string column);              // 42703
ApiError method_not_allowed(std::string method);                             // PGRST105
ApiError unsupported(std::string what);                                      // PGRST127
ApiError schema_not_loaded();                                                // PGRST002
ApiError invalid_path();                                                     // PGRST125
ApiError not_embedded(std::string name);                                     // PGRST108
}  // namespace errors

}  // namespace reelmark::backend::rest
