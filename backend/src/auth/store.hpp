#pragma once
// The auth service's side of one transaction: statements whose rows are single JSON values,
// so each query hands back nlohmann::json and the SQL stays next to the code that reads it.
#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "db/database.hpp"

namespace reelmark::backend::auth {

// A statement failed: the request cannot go on and its transaction is rolled back. Thrown
// only inside a transaction and caught where the transaction is run.
class StoreError : public std::runtime_error {
 public:
  explicit StoreError(db::Error error);
  [[nodiscard]] const db::Error& error() const noexcept { return error_; }

 private:
  db::Error error_;
};

class Tx {
 public:
  explicit Tx(db::Connection& connection) : connection_(connection) {}
  // The first column of the first row, parsed as JSON; nullopt without rows or for SQL NULL.
  std::optional<nlohmann::json> one(std::string_view sql, const std::vector<db::Param>& params = {});
  // The first column of every row, parsed, as one array.
  nlohmann::json all(std::string_view sql, const std::vector<db::Param>& params = {});
  // Runs a statement; returns the number of rows it touched.
  long run(std::string_view sql, const std::vector<db::Param>& params = {});

  // Work for once the transaction has committed (telling other parts of this process what
  // changed); it never runs for a transaction rolled back.
  void after_commit(std::function<void()> action);
  // The work after_commit collected, for the one who commits.
  [[nodiscard]] std::vector<std::function<void()>> take_after_commit();

 private:
  db::Connection& connection_;
  std::vector<std::function<void()>> after_commit_;
};

}  // namespace reelmark::backend::auth
