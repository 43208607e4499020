#pragma once
// The table API under /rest/v1: a request passes request -> plan -> sql -> execute -> respond.
// Every stage but execute is a pure function; execute runs the one statement of a request in
// the caller's transaction, so row-level security decides what it reads and writes.
//
// Threads: handle() may be called from any number of server threads at once. The schema cache
// is an immutable snapshot behind a shared pointer; reload_schema() swaps in a new one, and a
// request keeps the snapshot it started with. A request that names something the cache does not
// know reloads it first when the snapshot is older than a second, so tables and functions
// that another process's migrations added are found without a restart.
#include <chrono>
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>

#include "db/database.hpp"
#include "http/message.hpp"

namespace reelmark::backend::rest {

struct SchemaCache;

class RestService {
 public:
  explicit RestService(db::Database& database);
  ~RestService();
  RestService(const RestService&) = delete;
  RestService& operator=(const RestService&) = delete;

  // Reads tables, columns, keys, foreign keys and functions of schema public from the catalog.
  // Call after the migrations have run. Until a load succeeds requests answer 503 (and retry the
  // load at most once a second).
  std::expected<void, db::Error> reload_schema();
  // The same at start-up, from `file` when it holds the schema of the catalog as it is now
  // (see schema_start.hpp); a schema read from the catalog is kept there for the next start.
  std::expected<void, db::Error> load_schema_at_start(const std::filesystem::path& file);

  // Answers one request under /rest/v1 (the path may carry that prefix or start after it).
  http::Response handle(const http::Request& request, const db::Caller& caller);

 private:
  [[nodiscard]] std::shared_ptr<const SchemaCache> schema() const;
  void install(SchemaCache schema);
  // Reloads when the snapshot is older than the minimum age; true when it did.
  bool reload_if_stale();

  db::Database& database_;
  mutable std::mutex schema_mutex_;
  std::shared_ptr<const SchemaCache> schema_;
  std::chrono::steady_clock::time_point loaded_at_;
};

}  // namespace reelmark::backend::rest
