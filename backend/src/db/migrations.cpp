#include "db/migrations.hpp"

#include <libpq-fe.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "db/connect.hpp"
#include "db/database.hpp"
#include "db/error.hpp"
#include "files/atomic_file.hpp"

namespace reelmark::backend::db {
namespace fs = std::filesystem;
namespace {

bool is_migration_name(const std::string& name) {
  return name.size() > 9 &&
         std::all_of(name.begin(), name.begin() + 4, [](unsigned char c) { return std::isdigit(c); }) &&
         name[4] == '_' && name.ends_with(".sql");
}

std::string describe(const Error& error) {
  std::string text = error.message + " (SQLSTATE " + error.sqlstate + ")";
  if (!error.detail.empty()) text += "; " + error.detail;
  if (!error.hint.empty()) text += "; hint: " + error.hint;
  return text;
}

// The line of a script that a 1-based character position (as PostgreSQL counts them, in
// characters, not bytes) falls on.
int line_at(std::string_view script, long position) {
  int line = 1;
  long characters = 0;
  for (const char c : script) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters >= position) break;
    if (c == '\n') ++line;
  }
  return line;
}

// A failed script statement: the error, and the line it points at when PostgreSQL says.
struct ScriptError {
  Error error;
  int line = 0;
};

// Runs a script of several statements (the simple query protocol allows that).
std::expected<void, ScriptError> run_script(PGconn* conn, const std::string& sql) {
  Result result(PQexec(conn, sql.c_str()));
  const auto status = PQresultStatus(result.raw());
  if (result.raw() != nullptr &&
      (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)) {
    return {};
  }
  ScriptError failed{error_of(conn, result.raw())};
  if (const char* position = PQresultErrorField(result.raw(), PG_DIAG_STATEMENT_POSITION)) {
    failed.line = line_at(sql, std::strtol(position, nullptr, 10));
  }
  return std::unexpected(failed);
}

std::expected<std::set<std::string>, Error> applied_names(Connection& connection) {
  auto done = connection.exec("select name from reelmark_migrations.applied");
  if (!done) return std::unexpected(done.error());
  std::set<std::string> names;
  for (int row = 0; row < done->rows(); ++row) names.emplace(done->value(row, 0));
  return names;
}

void must(std::expected<void, ScriptError> done, const std::string& what) {
  if (!done) throw std::runtime_error(what + ": " + describe(done.error().error));
}

}  // namespace

std::vector<fs::path> migration_files(const fs::path& dir) {
  std::error_code error;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(dir, error)) {
    if (entry.is_regular_file() && is_migration_name(entry.path().filename().string())) {
      files.push_back(entry.path());
    }
  }
  if (error)
    throw std::runtime_error("cannot read the migrations in " + dir.string() + ": " + error.message());
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
  return files;
}

std::vector<std::string> apply_migrations(const std::string& conninfo, const fs::path& dir) {
  const auto files = migration_files(dir);
  auto conn = open_connection(conninfo, "reelmark-backend migrations");
  if (!conn) throw std::runtime_error("cannot apply migrations: " + conn.error().message);
  PGconn* raw = conn->get();
  Connection connection(raw);
  // Most starts find every file applied: one query says so, without the lock or the set-up
  // statements, which would also count as schema changes. A database that has never had
  // migrations fails this query and goes the long way.
  if (auto applied = applied_names(connection);
      applied && std::ranges::all_of(files, [&](const fs::path& file) {
        return applied->contains(file.filename().string());
      })) {
    return {};
  }
  must(run_script(raw,
                  "set client_min_messages = warning;"
                  "select pg_advisory_lock(hashtext('reelmark_migrations'));"
                  "create schema if not exists reelmark_migrations;"
                  "create table if not exists reelmark_migrations.applied ("
                  "  name text primary key, applied_at timestamptz not null default now());"),
       "cannot prepare the migrations table");

  const auto applied = applied_names(connection);
  if (!applied) throw std::runtime_error("cannot read the applied migrations: " + describe(applied.error()));

  std::vector<std::string> names;
  for (const auto& file : files) {
    const auto name = file.filename().string();
    if (applied->contains(name)) continue;
    auto sql = files::read_whole(file);
    if (!sql) throw std::runtime_error("migration " + name + ": " + sql.error());
    // BEGIN goes on a line of its own before the file, so lines count from the file's first.
    auto ran = run_script(raw, "begin;\n" + *sql + "\n;");
    if (ran) {
      auto recorded = connection.exec("insert into reelmark_migrations.applied (name) values ($1)", {name});
      ran = recorded ? run_script(raw, "commit") : std::unexpected(ScriptError{recorded.error()});
    }
    if (!ran) {
      // A syntax error fails the whole script before even BEGIN has run.
      if (PQtransactionStatus(raw) != PQTRANS_IDLE) PQclear(PQexec(raw, "rollback"));
      const auto where = ran.error().line > 1 ? " at line " + std::to_string(ran.error().line - 1) : "";
      throw std::runtime_error("migration " + name + " failed" + where + ": " + describe(ran.error().error));
    }
    names.push_back(name);
  }
  PQclear(PQexec(raw, "select pg_advisory_unlock(hashtext('reelmark_migrations'))"));
  return names;
}

}  // namespace reelmark::backend::db
