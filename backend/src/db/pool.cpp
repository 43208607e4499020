#include "db/pool.hpp"

#include <libpq-fe.h>

#include <array>

#include "db/error.hpp"
#include "db/sqlstate.hpp"
#include "http/json_text.hpp"

namespace reelmark::backend::db {

void Pool::Closer::operator()(PGconn* conn) const noexcept { PQfinish(conn); }

// One borrowed connection. Whatever happens inside the work (an error, an exception), the
// connection goes back with no transaction open, or is closed when it can no longer be trusted.
class Pool::Lease {
 public:
  Lease(Pool& pool, Owned conn) : pool_(pool), conn_(std::move(conn)) {}
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  ~Lease() {
    PGconn* raw = conn_.get();
    if (PQstatus(raw) == CONNECTION_OK && PQtransactionStatus(raw) != PQTRANS_IDLE) {
      PQclear(PQexec(raw, "ROLLBACK"));
    }
    if (PQstatus(raw) != CONNECTION_OK || PQtransactionStatus(raw) != PQTRANS_IDLE) conn_.reset();
    pool_.release(std::move(conn_));
  }
  [[nodiscard]] PGconn* raw() const { return conn_.get(); }

 private:
  Pool& pool_;
  Owned conn_;
};

Pool::Pool(PoolOptions options) : options_(std::move(options)) {}

Pool::~Pool() = default;

std::expected<Pool::Owned, Error> Pool::connect() const {
  // Keywords after dbname override what the connection string says.
  const std::array<const char*, 3> keywords{"dbname", "application_name", nullptr};
  const std::array<const char*, 3> values{options_.conninfo.c_str(), options_.application_name.c_str(),
                                          nullptr};
  Owned conn(PQconnectdbParams(keywords.data(), values.data(), 1));
  constexpr auto cannot_connect = sqlstate::sqlclient_unable_to_establish_sqlconnection;
  if (!conn) {
    return std::unexpected(server_error(cannot_connect, "out of memory opening a connection"));
  }
  if (PQstatus(conn.get()) != CONNECTION_OK) {
    return std::unexpected(server_error(
        cannot_connect, std::string("could not connect to the database: ") + PQerrorMessage(conn.get())));
  }
  Connection connection(conn.get());
  const auto timeout = std::to_string(options_.statement_timeout.count());
  if (auto set = connection.exec("select set_config('statement_timeout', $1, false)", {timeout}); !set) {
    return std::unexpected(set.error());
  }
  return conn;
}

std::expected<Pool::Owned, Error> Pool::acquire() {
  std::unique_lock lock(mutex_);
  const bool free =
      returned_.wait_for(lock, options_.wait, [&] { return !idle_.empty() || open_ < options_.size; });
  if (!free) {
    return std::unexpected(server_error(
        sqlstate::too_many_connections,
        "no database connection came free within " + std::to_string(options_.wait.count()) + " ms"));
  }
  if (!idle_.empty()) {
    Owned conn = std::move(idle_.back());
    idle_.pop_back();
    return conn;
  }
  ++open_;
  lock.unlock();
  auto conn = connect();
  if (!conn) {
    lock.lock();
    --open_;
    returned_.notify_one();
  }
  return conn;
}

void Pool::release(Owned conn) {
  {
    std::lock_guard lock(mutex_);
    if (conn) {
      idle_.push_back(std::move(conn));
    } else {
      --open_;
    }
  }
  returned_.notify_one();
}

std::expected<void, Error> Pool::check() {
  auto conn = acquire();
  if (!conn) return std::unexpected(conn.error());
  release(std::move(*conn));
  return {};
}

std::expected<void, Error> Pool::transaction(const Work& set_up, const Work& work) {
  // A connection that broke while idle (the server restarted) fails at BEGIN, before anything
  // ran, so one retry on a fresh connection is safe.
  for (int attempt = 0;; ++attempt) {
    auto owned = acquire();
    if (!owned) return std::unexpected(owned.error());
    Lease lease(*this, std::move(*owned));
    Connection conn(lease.raw());
    if (auto begun = conn.exec("begin"); !begun) {
      if (attempt == 0 && PQstatus(lease.raw()) != CONNECTION_OK) continue;
      return std::unexpected(begun.error());
    }
    if (set_up && !set_up(conn)) {
      return std::unexpected(
          server_error(sqlstate::internal_error, "could not set up the request transaction"));
    }
    if (!work(conn)) return {};  // the lease rolls back
    if (PQtransactionStatus(lease.raw()) != PQTRANS_INTRANS) {
      // The work ignored a failed statement; committing now would report a rollback as success.
      return std::unexpected(server_error(sqlstate::in_failed_sql_transaction,
                                          "the transaction failed and was rolled back, nothing was saved"));
    }
    auto committed = conn.exec("commit");
    if (!committed) return std::unexpected(committed.error());
    if (std::string_view(PQcmdStatus(committed->raw())) != "COMMIT") {
      return std::unexpected(
          server_error(sqlstate::transaction_rollback, "the transaction was rolled back at COMMIT"));
    }
    return {};
  }
}

std::expected<void, Error> Pool::as_caller(const Caller& caller, const Work& work) {
  if (!is_request_role(caller.role)) {
    return std::unexpected(
        server_error(sqlstate::insufficient_privilege, "role \"" + caller.role + "\" may not make requests"));
  }
  const auto sub = caller.claims.contains("sub") && caller.claims["sub"].is_string()
                       ? caller.claims["sub"].get<std::string>()
                       : std::string();
  std::optional<Error> failed;
  const Work set_up = [&](Connection& conn) {
    auto set = conn.exec(
        "select set_config('role', $1, true), set_config('request.jwt.claims', $2, true), "
        "set_config('request.jwt.claim.sub', $3, true), "
        "set_config('request.jwt.claim.role', $1, true)",
        {caller.role, http::json_text(caller.claims), sub});
    if (!set) failed = set.error();
    return set.has_value();
  };
  auto done = transaction(set_up, work);
  if (failed) return std::unexpected(*failed);
  return done;
}

std::expected<void, Error> Pool::as_owner(const Work& work) { return transaction({}, work); }

}  // namespace reelmark::backend::db
