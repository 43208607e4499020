/*
 * Builds Error values either from what libpq reports about a failed result or from a code and
 * message this server picks.
 */
#include "db/error.hpp"

#include "db/sqlstate.hpp"

namespace reelmark::backend::db {
namespace {

std::string field(const PGresult* result, int code) {
  const char* text = PQresultErrorField(result, code);
  // libpq returns null for a field the report lacks, and a std::string must not be built from
  // null.
  return text ? text : "";
}

std::string trimmed(const char* text) {
  std::string out = text ? text : "";
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

}  // namespace

Error error_of(PGconn* conn, const PGresult* result) {
  // A failure libpq raised itself has a result but no SQLSTATE; it also becomes
  // connection_failure, keeping the result's own message.
  if (result == nullptr || field(result, PG_DIAG_SQLSTATE).empty()) {
    const char* reason = result ? PQresultErrorMessage(result) : PQerrorMessage(conn);
    auto message = trimmed(reason);
    if (message.empty()) message = "the database connection was lost";
    return server_error(sqlstate::connection_failure, std::move(message));
  }
  return {field(result, PG_DIAG_SQLSTATE), field(result, PG_DIAG_MESSAGE_PRIMARY),
          field(result, PG_DIAG_MESSAGE_DETAIL), field(result, PG_DIAG_MESSAGE_HINT)};
}

Error server_error(std::string_view sqlstate, std::string message) {
  return {std::string(sqlstate), std::move(message), "", ""};
}

}  // namespace reelmark::backend::db
