#pragma once
// Turning libpq's reports into db::Error values. Only db/ sees libpq.
#include <libpq-fe.h>

#include <string_view>

#include "db/database.hpp"

namespace reelmark::backend::db {

// The error of a failed result, with its SQLSTATE, message, detail and hint. A missing result
// (the connection broke) is reported with the connection's message as connection_failure.
[[nodiscard]] Error error_of(PGconn* conn, const PGresult* result);

// An error raised by this server rather than PostgreSQL, with an SQLSTATE of the same families.
[[nodiscard]] Error server_error(std::string_view sqlstate, std::string message);

}  // namespace reelmark::backend::db
