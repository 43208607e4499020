/*
 * Runs the SQL of one transaction and turns first columns into JSON. The statement methods all go
 * through exec, which throws on failure, so callers need no error check between statements.
 */
#include "auth/store.hpp"

namespace reelmark::backend::auth {
namespace {

db::Result exec(db::Connection& connection, std::string_view sql, const std::vector<db::Param>& params) {
  auto result = connection.exec(sql, params);
  if (!result) throw StoreError(result.error());
  return std::move(*result);
}

nlohmann::json parse_cell(const db::Result& result, int row) {
  if (result.is_null(row, 0)) return nullptr;
  return nlohmann::json::parse(result.value(row, 0));
}

}  // namespace

// The base class is built before error_, so message is read before error is moved from.
StoreError::StoreError(db::Error error) : std::runtime_error(error.message), error_(std::move(error)) {}

std::optional<nlohmann::json> Tx::one(std::string_view sql, const std::vector<db::Param>& params) {
  const auto result = exec(connection_, sql, params);
  // SQL NULL becomes nullopt here; in all it becomes a JSON null and keeps its place in the array.
  if (result.rows() == 0 || result.is_null(0, 0)) return std::nullopt;
  return parse_cell(result, 0);
}

nlohmann::json Tx::all(std::string_view sql, const std::vector<db::Param>& params) {
  const auto result = exec(connection_, sql, params);
  auto rows = nlohmann::json::array();
  for (int i = 0; i < result.rows(); ++i) rows.push_back(parse_cell(result, i));
  return rows;
}

long Tx::run(std::string_view sql, const std::vector<db::Param>& params) {
  return exec(connection_, sql, params).affected_rows();
}

void Tx::after_commit(std::function<void()> action) { after_commit_.push_back(std::move(action)); }

// Moving the list out leaves it empty, so a second call cannot hand over the same work again.
std::vector<std::function<void()>> Tx::take_after_commit() { return std::move(after_commit_); }

}  // namespace reelmark::backend::auth
