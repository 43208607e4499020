#pragma once
// The one stage that talks to PostgreSQL: runs a request's statement on the caller's
// connection and reads back the counts and the JSON body the statement built.
#include <expected>
#include <optional>
#include <string>

#include "db/database.hpp"
#include "rest/sql.hpp"

namespace reelmark::backend::rest {

struct QueryResult {
  std::optional<long long> total;   // the exact count, when one was asked for
  long long page = 0;               // rows read or written by this request
  std::optional<std::string> body;  // JSON text; absent for bare writes and void functions
};

// read_only makes the transaction read-only first (functions called with GET may not write).
std::expected<QueryResult, db::Error> execute(db::Connection& connection, const Statement& statement,
                                              bool read_only);

}  // namespace reelmark::backend::rest
