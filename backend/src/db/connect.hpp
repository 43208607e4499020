#pragma once
// Opening a libpq connection to the server's database. Every connection the server holds (the
// pools, the listening connections, the migrations) is opened here, so all of them get the same
// defaults: a connect that gives up after a few seconds per host, TCP keepalives that notice a
// server that vanished, and a server that takes writes — of a multi-host list, the first one
// that does, so the server follows its primary after a failover. What the connection string
// itself says wins over these defaults.
#include <expected>
#include <memory>
#include <string>

#include "db/database.hpp"

namespace reelmark::backend::db {

struct ConnectionCloser {
  void operator()(PGconn* conn) const noexcept;
};
using OwnedConnection = std::unique_ptr<PGconn, ConnectionCloser>;

// conninfo: a libpq keyword string or postgresql:// URL, with any number of hosts;
// application_name names the connection in pg_stat_activity. The error (SQLSTATE 08001) carries
// libpq's reasons, one per host tried.
[[nodiscard]] std::expected<OwnedConnection, Error> open_connection(const std::string& conninfo,
                                                                    const std::string& application_name);

// True when the connection can no longer be used: libpq saw it break, or reading what the server
// sent finds it closed (a send that failed leaves libpq's own status as it was).
[[nodiscard]] bool is_lost(PGconn* conn);

// True when the server behind an open connection no longer takes writes (it became a standby, or
// default_transaction_read_only was turned on), as the server last reported.
[[nodiscard]] bool is_read_only(PGconn* conn);

}  // namespace reelmark::backend::db
