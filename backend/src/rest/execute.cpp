/*
 * Runs one built statement, after making the transaction read-only if asked, and turns its
 * affected-row count or one-row summary into a QueryResult.
 */
#include "rest/execute.hpp"

#include <charconv>

namespace reelmark::backend::rest {
namespace {

long long number(std::string_view text) {
  long long value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

std::expected<QueryResult, db::Error> execute(db::Connection& connection, const Statement& statement,
                                              bool read_only) {
  if (read_only) {
    // PostgreSQL applies this only inside an open transaction, so the caller must have begun one.
    if (auto set = connection.exec("SET TRANSACTION READ ONLY"); !set) return std::unexpected(set.error());
  }
  auto result = connection.exec(statement.text, statement.params);
  if (!result) return std::unexpected(result.error());
  QueryResult out;
  if (statement.shape == Statement::Shape::command) {
    out.page = result->affected_rows();
    return out;
  }
  // Columns are total, page count and body; a null total or body leaves its optional empty.
  if (!result->is_null(0, 0)) out.total = number(result->value(0, 0));
  out.page = number(result->value(0, 1));
  if (!result->is_null(0, 2)) out.body = std::string(result->value(0, 2));
  return out;
}

}  // namespace reelmark::backend::rest
