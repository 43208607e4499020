#pragma once
// The one road into PostgreSQL. Every request runs in one transaction as the caller's role with
// the caller's token claims set, so row-level security decides what it may read and write;
// C++ code never filters rows for access itself.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <expected>

#include <nlohmann/json.hpp>

typedef struct pg_conn PGconn;
typedef struct pg_result PGresult;

namespace reelmark::backend::db {

// A database error as PostgreSQL reported it; sqlstate is the five-character code.
struct Error {
  std::string sqlstate;
  std::string message;
  std::string detail;
  std::string hint;
};

// Who is asking: role is "anon", "authenticated" or "service_role"; claims are the verified
// token's payload (empty object for a request without a token).
struct Caller {
  std::string role;
  nlohmann::json claims = nlohmann::json::object();
};

// Owns one PGresult.
class Result {
 public:
  explicit Result(PGresult* result) noexcept : result_(result) {}
  Result(Result&& other) noexcept;
  Result& operator=(Result&& other) noexcept;
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;
  ~Result();

  [[nodiscard]] int rows() const;
  [[nodiscard]] int columns() const;
  [[nodiscard]] bool is_null(int row, int column) const;
  [[nodiscard]] std::string_view value(int row, int column) const;  // text format
  [[nodiscard]] std::string_view column_name(int column) const;
  // Rows an INSERT, UPDATE, DELETE, MERGE or COPY touched (0 for other statements).
  [[nodiscard]] long affected_rows() const;
  [[nodiscard]] PGresult* raw() const noexcept { return result_; }

 private:
  PGresult* result_;
};

// A text parameter; nullopt is SQL NULL.
using Param = std::optional<std::string>;

// A connection borrowed from the pool for the length of one transaction.
class Connection {
 public:
  explicit Connection(PGconn* conn) noexcept : conn_(conn) {}
  // Runs one parameterised statement ($1, $2 …, all parameters as text).
  std::expected<Result, Error> exec(std::string_view sql, const std::vector<Param>& params = {});
  [[nodiscard]] PGconn* raw() const noexcept { return conn_; }

 private:
  PGconn* conn_;
};

// The work of one transaction. Returning true commits, false rolls back (for an answer that
// reports an error, so a failed request never leaves a partial write).
using Work = std::function<bool(Connection&)>;

// The three request roles; a caller with any other role is refused before it reaches SQL.
[[nodiscard]] bool is_request_role(std::string_view role);

class Database {
 public:
  virtual ~Database() = default;
  // BEGIN; SET LOCAL ROLE <caller.role>; set request.jwt.claims (and request.jwt.claim.sub,
  // .role) for this transaction; work; COMMIT or ROLLBACK. A failed COMMIT is an error, so
  // success is only ever reported after the data is durable.
  virtual std::expected<void, Error> as_caller(const Caller& caller, const Work& work) = 0;
  // The same as the server's own role, which owns the schemas (auth tables, migrations,
  // schema-cache reads).
  virtual std::expected<void, Error> as_owner(const Work& work) = 0;
};

}  // namespace reelmark::backend::db
