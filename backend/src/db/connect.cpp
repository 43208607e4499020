/*
 * Opens libpq connections with shared defaults and tells whether an open one is still usable.
 * open_connection hands ownership to the caller, while the two checks only borrow the pointer.
 * Neither check sends a query.
 */
#include "db/connect.hpp"

#include <libpq-fe.h>

#include <array>
#include <string_view>

#include "db/error.hpp"
#include "db/sqlstate.hpp"

namespace reelmark::backend::db {
namespace {

// Keywords before dbname are defaults that the expanded connection string overrides; the
// application name after it names the connection whatever the string says.
constexpr std::array<const char*, 9> keywords{"connect_timeout",  "keepalives_idle",  "keepalives_interval",
                                              "keepalives_count", "tcp_user_timeout", "target_session_attrs",
                                              "dbname",           "application_name", nullptr};

bool reports_on(PGconn* conn, const char* parameter) {
  const char* value = PQparameterStatus(conn, parameter);
  return value != nullptr && std::string_view(value) == "on";
}

}  // namespace

void ConnectionCloser::operator()(PGconn* conn) const noexcept { PQfinish(conn); }

std::expected<OwnedConnection, Error> open_connection(const std::string& conninfo,
                                                      const std::string& application_name) {
  // Matched to keywords by position, both ending in nullptr. An idle peer that vanished is noticed
  // after about 15 + 3 * 5 = 30 s, in line with the 30000 ms tcp_user_timeout.
  const std::array<const char*, 9> values{
      "5", "15", "5", "3", "30000", "read-write", conninfo.c_str(), application_name.c_str(), nullptr};
  OwnedConnection conn(PQconnectdbParams(keywords.data(), values.data(), 1));
  constexpr auto cannot_connect = sqlstate::sqlclient_unable_to_establish_sqlconnection;
  if (!conn) return std::unexpected(server_error(cannot_connect, "out of memory opening a connection"));
  if (PQstatus(conn.get()) != CONNECTION_OK) {
    // Copied into a string, because libpq's text is gone once conn closes on return.
    std::string reason = PQerrorMessage(conn.get());
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == ' ')) reason.pop_back();
    return std::unexpected(server_error(cannot_connect, "could not connect to the database: " + reason));
  }
  return conn;
}

bool is_lost(PGconn* conn) {
  // The status alone can be stale, so pending input is read and the status checked again.
  return PQstatus(conn) != CONNECTION_OK || PQconsumeInput(conn) == 0 || PQstatus(conn) != CONNECTION_OK;
}

bool is_read_only(PGconn* conn) {
  // These are values libpq already holds; a parameter the server never reported counts as off.
  return reports_on(conn, "in_hot_standby") || reports_on(conn, "default_transaction_read_only");
}

}  // namespace reelmark::backend::db
