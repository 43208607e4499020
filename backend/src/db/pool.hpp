#pragma once
// A bounded pool of libpq connections behind the Database interface. Threads borrow a
// connection for one transaction; when all are in use they wait (up to a limit) for one to come
// back. A connection that broke is closed, and so are the idle ones (they went to the same server,
// which has most likely gone: a restart, or a failover to another host); fresh ones are opened on
// the next borrows, to whichever server takes writes by then.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "db/connect.hpp"
#include "db/database.hpp"

namespace reelmark::backend::db {

struct PoolOptions {
  std::string conninfo;  // a libpq connection string or postgresql:// URL, with one host or several
  std::string application_name = "reelmark-backend";  // tells the pools apart in pg_stat_activity
  std::size_t size = 10;
  std::chrono::milliseconds wait = std::chrono::seconds(30);  // for a free connection
  std::chrono::milliseconds statement_timeout = std::chrono::seconds(30);
};

class Pool final : public Database {
 public:
  explicit Pool(PoolOptions options);
  ~Pool() override;
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;

  std::expected<void, Error> as_caller(const Caller& caller, const Work& work) override;
  std::expected<void, Error> as_owner(const Work& work) override;

  // Opens one connection now, so a wrong address fails at start-up rather than on a request.
  std::expected<void, Error> check();

 private:
  using Owned = OwnedConnection;
  class Lease;
  struct Borrowed {
    Owned conn;
    bool reused = false;  // it had been used before, so its server may have gone meanwhile
  };

  std::expected<Owned, Error> connect() const;
  std::expected<Borrowed, Error> acquire();
  void release(Owned conn);
  // Closes every idle connection: one borrowed next time is opened afresh.
  void forget_idle();
  // Runs work in one transaction; set_up runs right after BEGIN (role and claims).
  std::expected<void, Error> transaction(const Work& set_up, const Work& work);

  PoolOptions options_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<Owned> idle_;
  std::size_t open_ = 0;  // idle plus borrowed
};

}  // namespace reelmark::backend::db
