/*
 * Opens a blocking connection and closes it on destruction; copying is off because two owners
 * would close the same connection twice.
 */
#pragma once
// One libpq connection for the benchmark's own statements; a failed statement throws.
#include <libpq-fe.h>

#include <stdexcept>
#include <string>

namespace reelmark::bench {

struct Pg {
  explicit Pg(const std::string& conninfo) : conn(PQconnectdb(conninfo.c_str())) {
    if (PQstatus(conn) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn));
  }
  ~Pg() { PQfinish(conn); }
  Pg(const Pg&) = delete;
  Pg& operator=(const Pg&) = delete;
  void exec(const std::string& sql) const {
    PGresult* result = PQexec(conn, sql.c_str());
    const auto status = PQresultStatus(result);
    // Freed before the check so that a throw leaks no result; the error text belongs to the
    // connection.
    PQclear(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      throw std::runtime_error(sql + ": " + PQerrorMessage(conn));
    }
  }
  PGconn* conn;
};

}  // namespace reelmark::bench
