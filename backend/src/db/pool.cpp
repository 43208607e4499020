#include "db/pool.hpp"

#include <libpq-fe.h>

#include "db/error.hpp"
#include "db/sqlstate.hpp"
#include "http/json_text.hpp"

namespace reelmark::backend::db {

// One borrowed connection. Whatever happens inside the work (an error, an exception), the
// connection goes back with no transaction open, or is closed when it can no longer be trusted.
class Pool::Lease {
 public:
  Lease(Pool& pool, Owned conn) : pool_(pool), conn_(std::move(conn)) {}
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  ~Lease() {
    if (PGconn* raw = conn_.get()) {
      if (!is_lost(raw) && PQtransactionStatus(raw) != PQTRANS_IDLE) PQclear(PQexec(raw, "ROLLBACK"));
      if (is_lost(raw)) {
        // The server went away; the idle connections to it are as good as gone too.
        pool_.forget_idle();
        conn_.reset();
      } else if (PQtransactionStatus(raw) != PQTRANS_IDLE || is_read_only(raw)) {
        conn_.reset();
      }
    }
    pool_.release(std::move(conn_));
  }
  [[nodiscard]] PGconn* raw() const { return conn_.get(); }
  // Closes the connection now rather than keep it for the next borrower.
  void discard() { conn_.reset(); }

 private:
  Pool& pool_;
  Owned conn_;
};

Pool::Pool(PoolOptions options) : options_(std::move(options)) {}

Pool::~Pool() = default;

std::expected<Pool::Owned, Error> Pool::connect() const {
  auto conn = open_connection(options_.conninfo, options_.application_name);
  if (!conn) return conn;
  // Session settings live as long as the connection: every new one gets them again.
  Connection connection(conn->get());
  const auto timeout = std::to_string(options_.statement_timeout.count());
  if (auto set = connection.exec("select set_config('statement_timeout', $1, false)", {timeout}); !set) {
    return std::unexpected(set.error());
  }
  return conn;
}

std::expected<Pool::Borrowed, Error> Pool::acquire() {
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
    return Borrowed{std::move(conn), true};
  }
  ++open_;
  lock.unlock();
  auto conn = connect();
  if (!conn) {
    lock.lock();
    --open_;
    returned_.notify_one();
    return std::unexpected(conn.error());
  }
  return Borrowed{std::move(*conn), false};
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

void Pool::forget_idle() {
  std::vector<Owned> closing;
  {
    std::lock_guard lock(mutex_);
    closing.swap(idle_);
    open_ -= closing.size();
  }
  returned_.notify_all();
}

std::expected<void, Error> Pool::check() {
  auto borrowed = acquire();
  if (!borrowed) return std::unexpected(borrowed.error());
  release(std::move(borrowed->conn));
  return {};
}

std::expected<void, Error> Pool::transaction(const Work& set_up, const Work& work) {
  // A reused connection whose server went away (a restart, a failover) fails at BEGIN, before
  // any work ran, or turns out read-only right after it: trying again on another connection is
  // safe then. Once the work has run it is never run again, since what it did outside the
  // database (and a COMMIT that may have landed) cannot be undone.
  for (std::size_t attempt = 0;; ++attempt) {
    auto borrowed = acquire();
    if (!borrowed) return std::unexpected(borrowed.error());
    const bool may_retry = borrowed->reused && attempt <= options_.size;
    Lease lease(*this, std::move(borrowed->conn));
    Connection conn(lease.raw());
    auto begun = conn.exec("begin");
    if (!begun) {
      if (may_retry && is_lost(lease.raw())) continue;
      return std::unexpected(begun.error());
    }
    if (may_retry && is_read_only(lease.raw())) {
      forget_idle();
      lease.discard();
      continue;
    }
    if (set_up && !set_up(conn)) {
      return std::unexpected(
          server_error(sqlstate::internal_error, "could not set up the request transaction"));
    }
    if (!work(conn)) return {};  // the lease rolls back
    if (PQtransactionStatus(lease.raw()) != PQTRANS_INTRANS) {
      if (is_lost(lease.raw())) return std::unexpected(error_of(lease.raw(), nullptr));
      // The work ignored a failed statement; committing now would report a rollback as success.
      return std::unexpected(server_error(sqlstate::in_failed_sql_transaction,
                                          "the transaction failed and was rolled back, nothing was saved"));
    }
    auto committed = conn.exec("commit");
    if (!committed) {
      if (!is_lost(lease.raw())) return std::unexpected(committed.error());
      return std::unexpected(server_error(
          sqlstate::transaction_resolution_unknown,
          "the database connection was lost while committing; the change may or may not have been saved"));
    }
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
