/*
 * Owns one PGresult and reads it through libpq; a move leaves the source null, which PQclear
 * accepts, so nothing is freed twice.
 */
#include <libpq-fe.h>

#include "db/database.hpp"

#include <cstdlib>
#include <utility>

namespace reelmark::backend::db {

Result::Result(Result&& other) noexcept : result_(std::exchange(other.result_, nullptr)) {}

Result& Result::operator=(Result&& other) noexcept {
  if (this != &other) {
    PQclear(result_);
    result_ = std::exchange(other.result_, nullptr);
  }
  return *this;
}

Result::~Result() { PQclear(result_); }

int Result::rows() const { return PQntuples(result_); }
int Result::columns() const { return PQnfields(result_); }
bool Result::is_null(int row, int column) const { return PQgetisnull(result_, row, column) != 0; }

// The view points into the result's memory and dies with it. SQL NULL also reads as empty; only
// is_null tells them apart.
std::string_view Result::value(int row, int column) const {
  return {PQgetvalue(result_, row, column), static_cast<std::size_t>(PQgetlength(result_, row, column))};
}

std::string_view Result::column_name(int column) const { return PQfname(result_, column); }

long Result::affected_rows() const {
  const char* count = PQcmdTuples(result_);
  // Commands that count no rows, such as CREATE TABLE, give an empty string, hence 0.
  return count && *count ? std::strtol(count, nullptr, 10) : 0;
}

}  // namespace reelmark::backend::db
