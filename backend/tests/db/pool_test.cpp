// The database road against the real embedded cluster this binary shares (test_cluster.hpp).
#include "db/pool.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "db/migrations.hpp"
#include "test_cluster.hpp"

namespace reelmark::backend::db {
namespace {

namespace fs = std::filesystem;

// Settings for pools on the shared cluster. The short wait suits the test that exhausts a pool of
// one connection and expects the next borrower to be turned away.
PoolOptions options(std::size_t size = 4) {
  return {.conninfo = ClusterEnvironment::cluster->conninfo(),
          .size = size,
          .wait = std::chrono::milliseconds(300),
          .statement_timeout = std::chrono::seconds(10)};
}

// The single text value of a one-row, one-column query, run inside a transaction.
std::string scalar(Connection& conn, std::string_view sql) {
  // A failed statement, a NULL and a row count other than one all give "<null>"; of these, only
  // the failed statement also records a test failure.
  auto result = conn.exec(sql);
  EXPECT_TRUE(result) << (result ? "" : result.error().message);
  return result && result->rows() == 1 && !result->is_null(0, 0) ? std::string(result->value(0, 0))
                                                                 : "<null>";
}

// Runs one statement as the owner and commits it if it succeeded. A failed statement makes the
// work return false, which as_owner reports as a plain rollback and not as an error, so the
// message is carried out in failed and checked on its own. The ASSERTs end this helper only, not
// the test that called it.
void owner_exec(Pool& pool, std::string_view sql) {
  std::string failed;
  auto done = pool.as_owner([&](Connection& conn) {
    auto result = conn.exec(sql);
    if (!result) failed = result.error().message;
    return result.has_value();
  });
  ASSERT_TRUE(done) << done.error().message;
  ASSERT_EQ(failed, "") << sql;
}

// Each case reads back the database role, the user id and the claimed role in one string, so a
// mismatch between role and claims shows. Only the authenticated case carries a "sub" claim; the
// other two expect <null> in the middle.
TEST(Pool, RequestsRunAsTheCallersRoleWithItsClaims) {
  Pool pool(options());
  struct Case {
    Caller caller;
    std::string who;
  };
  for (const auto& c : std::vector<Case>{
           {{"anon", {{"role", "anon"}}}, "anon|<null>|anon"},
           {{"authenticated", {{"role", "authenticated"}, {"sub", "4c8f9a34-86a7-4a31-b2a1-6d1e0f3c2b1a"}}},
            "authenticated|4c8f9a34-86a7-4a31-b2a1-6d1e0f3c2b1a|authenticated"},
           {{"service_role", {{"role", "service_role"}}}, "service_role|<null>|service_role"}}) {
    std::string who;
    auto done = pool.as_caller(c.caller, [&](Connection& conn) {
      who = scalar(conn,
                   "select concat_ws('|', current_user, coalesce(auth.uid()::text, '<null>'), auth.role())");
      return true;
    });
    ASSERT_TRUE(done) << done.error().message;
    EXPECT_EQ(who, c.who);
  }
  // The role ends with the transaction: the next borrower of the connection is the owner again.
  std::string owner;
  ASSERT_TRUE(pool.as_owner([&](Connection& conn) {
    // With true as its second argument, current_setting gives NULL instead of an error for a
    // setting that does not exist. coalesce folds that into the empty string, so claims left over
    // from an earlier caller would show up after the bar.
    owner = scalar(conn,
                   "select current_user || '|' || coalesce(current_setting('request.jwt.claims', true), '')");
    return true;
  }));
  EXPECT_EQ(owner, "postgres|");
}

// The refusal has to come before the work is run, which is why ran is checked as well as the
// error. 42501 is PostgreSQL's insufficient_privilege.
TEST(Pool, RefusesRolesOutsideTheRequestRoles) {
  Pool pool(options());
  bool ran = false;
  auto done = pool.as_caller({"postgres", {}}, [&](Connection&) { return ran = true; });
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error().sqlstate, "42501");
  EXPECT_FALSE(ran);
}

// Takes one table through a commit, a declined commit, an ignored failure and an exception, in
// that order. The later steps rely on row 1 being there, and it is the only row that may be left
// at the end.
TEST(Pool, OnlyWorkThatAsksToCommitIsKept) {
  Pool pool(options());
  owner_exec(pool, "create table if not exists pool_kept (id int primary key)");
  const auto insert = [&](int id, bool commit) {
    return pool.as_owner([&](Connection& conn) {
      EXPECT_TRUE(conn.exec("insert into pool_kept values ($1)", {std::to_string(id)}));
      return commit;
    });
  };
  ASSERT_TRUE(insert(1, true));
  // The update matches just the committed row 1 and is then rolled back by returning false. The -1
  // stands for a failed statement, so it cannot be mistaken for an update that matched nothing.
  long touched = -1;
  ASSERT_TRUE(pool.as_owner([&](Connection& conn) {
    auto result = conn.exec("update pool_kept set id = id where id >= $1", {"0"});
    touched = result ? result->affected_rows() : -1;
    return false;
  }));
  EXPECT_EQ(touched, 1);
  ASSERT_TRUE(insert(2, false));
  // Work that ignores a failed statement and asks to commit gets an error, not a success.
  auto ignored = pool.as_owner([&](Connection& conn) {
    // Row 3 goes in, then the second insert breaks the primary key on row 1 and aborts the whole
    // transaction, so row 3 is lost with it. 25P02 is in_failed_sql_transaction.
    EXPECT_TRUE(conn.exec("insert into pool_kept values (3)"));
    EXPECT_FALSE(conn.exec("insert into pool_kept values (1)"));
    return true;
  });
  ASSERT_FALSE(ignored);
  EXPECT_EQ(ignored.error().sqlstate, "25P02");
  // An exception rolls back too, and the connection comes back clean.
  EXPECT_THROW((void)pool.as_owner([&](Connection& conn) -> bool {
    (void)conn.exec("insert into pool_kept values (4)");
    throw std::runtime_error("work failed");
  }),
               std::runtime_error);
  std::string ids;
  ASSERT_TRUE(pool.as_owner([&](Connection& conn) {
    ids = scalar(conn, "select string_agg(id::text, ',' order by id) from pool_kept");
    return true;
  }));
  EXPECT_EQ(ids, "1");
}

// The raise sets code, message, detail and hint itself, so each has to arrive in its own field.
// The work returns false, which makes as_owner succeed; the statement's error is therefore copied
// out from inside the work.
TEST(Pool, ErrorsKeepWhatPostgresqlSaid) {
  Pool pool(options());
  std::optional<Error> error;
  ASSERT_TRUE(pool.as_owner([&](Connection& conn) {
    auto done = conn.exec(
        "do $$ begin raise exception 'the shot is locked' using errcode = '23505', "
        "detail = 'shot 4A', hint = 'unlock the scene first'; end $$");
    if (!done) error = done.error();
    return false;
  }));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->sqlstate, "23505");
  EXPECT_EQ(error->message, "the shot is locked");
  EXPECT_EQ(error->detail, "shot 4A");
  EXPECT_EQ(error->hint, "unlock the scene first");
}

TEST(Pool, ParametersAreValuesNeverSql) {
  Pool pool(options());
  std::string echoed;
  // Pasted into the SQL text, this would close a string literal and start a second statement;
  // bound as $1, it has to come back unchanged. The nullopt is bound as SQL NULL, hence the "t"
  // after the bar.
  const std::string hostile = "'); drop table pool_kept; --";
  ASSERT_TRUE(pool.as_owner([&](Connection& conn) {
    auto result = conn.exec("select $1::text, $2::text is null", {hostile, std::nullopt});
    EXPECT_TRUE(result);
    echoed = std::string(result->value(0, 0)) + "|" + std::string(result->value(0, 1));
    return true;
  }));
  EXPECT_EQ(echoed, hostile + "|t");
}

// With a pool of one, the second request cannot simply be given another idle connection, so a
// different backend pid shows that the dead one was replaced.
TEST(Pool, BrokenConnectionsAreReplaced) {
  Pool pool(options(1));
  std::string first_pid;
  ASSERT_TRUE(pool.as_owner([&](Connection& conn) {
    first_pid = scalar(conn, "select pg_backend_pid()");
    return true;
  }));
  // Killed while idle in the pool (as when the server restarts): the next request still works.
  Pool killer(options(1));
  owner_exec(killer, "select pg_terminate_backend(" + first_pid + ")");
  // pg_terminate_backend only signals the backend and may return before it has exited; the pause
  // lets the connection die before the pool hands it out again.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  std::string second_pid;
  auto done = pool.as_owner([&](Connection& conn) {
    second_pid = scalar(conn, "select pg_backend_pid()");
    return true;
  });
  ASSERT_TRUE(done) << done.error().message;
  EXPECT_NE(second_pid, first_pid);
  // Killed during a request: that request fails with the connection's error, the next works.
  auto killed = pool.as_owner([&](Connection& conn) {
    (void)conn.exec("select pg_terminate_backend(pg_backend_pid())");
    // The work ignores the lost connection and asks to commit, so the error has to come from the
    // pool itself.
    return true;
  });
  ASSERT_FALSE(killed);
  EXPECT_TRUE(pool.as_owner([](Connection& conn) { return conn.exec("select 1").has_value(); }));
}

TEST(Pool, AfterTheServerDroppedEveryConnectionTheNextRequestWorks) {
  // As after a restart or a failover: every idle connection is dead, not only the first.
  auto opts = options(4);
  // The name picks this pool's sessions out of pg_stat_activity, since other pools use the same
  // cluster.
  opts.application_name = "pool-all-dropped";
  Pool pool(opts);
  std::vector<std::future<std::expected<void, Error>>> held;
  std::promise<void> release;
  const auto released = release.get_future().share();
  std::atomic<int> holding = 0;
  // The four pieces of work have to overlap: each keeps its connection until the release, so none
  // can be reused and the pool must open all four. The count reaches 4 only when every one of them
  // is inside its work.
  for (int i = 0; i < 4; ++i) {
    held.push_back(std::async(std::launch::async, [&] {
      return pool.as_owner([&](Connection&) {
        ++holding;
        released.wait();
        return true;
      });
    }));
  }
  while (holding < 4) std::this_thread::yield();
  release.set_value();
  for (auto& each : held) ASSERT_TRUE(each.get());
  Pool killer(options(1));
  owner_exec(killer,
             "select count(pg_terminate_backend(pid)) from pg_stat_activity "
             "where application_name = 'pool-all-dropped'");
  // The sessions end some time after they are signalled, so their number is polled: at most 200
  // rounds with 50 ms between them, about 10 seconds. Going on earlier could let the request find
  // a connection that is still alive.
  std::string remaining = "?";
  for (int i = 0; i < 200 && remaining != "0"; ++i) {
    ASSERT_TRUE(killer.as_owner([&](Connection& conn) {
      remaining =
          scalar(conn, "select count(*) from pg_stat_activity where application_name = 'pool-all-dropped'");
      return true;
    }));
    if (remaining != "0") std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_EQ(remaining, "0");
  auto done = pool.as_owner([](Connection& conn) { return conn.exec("select 1").has_value(); });
  EXPECT_TRUE(done) << done.error().message;
}

TEST(Pool, ACommitWhoseConnectionDiesIsNeverRunAgain) {
  // The connection dies during COMMIT (a deferred trigger ends its own session): whether the
  // row landed is unknown, so the work is not repeated and the error says so.
  Pool pool(options(2));
  owner_exec(pool, "create table if not exists pool_commit_lost (id int)");
  // The function signals its own backend and then sleeps, so that the session is ended inside the
  // function, before it can return and let the commit go through.
  owner_exec(
      pool,
      "create or replace function pool_commit_lost_end() returns trigger language plpgsql as "
      "$$ begin perform pg_terminate_backend(pg_backend_pid()); perform pg_sleep(5); return null; end $$");
  // There is no "if not exists" form for constraint triggers, hence the look into pg_trigger.
  // Being initially deferred, the trigger fires at COMMIT and not at the insert, so the work
  // itself succeeds and returns true.
  owner_exec(
      pool,
      "do $$ begin if not exists (select from pg_trigger where tgname = 'pool_commit_lost_end') then "
      "create constraint trigger pool_commit_lost_end after insert on pool_commit_lost "
      "deferrable initially deferred for each row execute function pool_commit_lost_end(); end if; end $$");
  int runs = 0;
  auto done = pool.as_owner([&](Connection& conn) {
    ++runs;
    return conn.exec("insert into pool_commit_lost values (1)").has_value();
  });
  ASSERT_FALSE(done);
  // A silent retry would make this 2. 08007 is transaction_resolution_unknown, as opposed to a
  // code for a change known to have failed.
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(done.error().sqlstate, "08007");
  EXPECT_EQ(done.error().message,
            "the database connection was lost while committing; the change may or may not have been saved");
  EXPECT_TRUE(pool.as_owner([](Connection& conn) { return conn.exec("select 1").has_value(); }));
}

TEST(Pool, AConnectThatGetsNoAnswerGivesUp) {
  // A host that takes the connection and never answers, as a machine that vanished behind a
  // load balancer would.
  const int listening = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  // The zeroed address leaves the port at 0, which lets the system choose a free one; getsockname
  // then tells which it was.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The kernel completes the TCP handshake for queued connections without accept being called. The
  // client therefore connects at once and then waits for a reply to its first message.
  ASSERT_EQ(::listen(listening, 4), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const auto port = std::to_string(ntohs(address.sin_port));
  Pool pool({.conninfo = "postgresql://postgres@127.0.0.1:" + port + "/postgres", .size = 1});
  // The attempt runs on a thread of its own so that the time it takes can be bounded from here.
  auto attempt =
      std::async(std::launch::async, [&] { return pool.as_owner([](Connection&) { return true; }); });
  // Far longer than the connect may take; without a bound it would wait for good.
  ASSERT_EQ(attempt.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  // The socket stays open until the attempt is over; closing it sooner would break the connection
  // and give a quick failure in place of the silence under test.
  const auto done = attempt.get();
  ::close(listening);
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error().sqlstate, "08001");
  EXPECT_NE(done.error().message.find("could not connect to the database"), std::string::npos)
      << done.error().message;
}

TEST(Pool, WaitsForAFreeConnectionThenGivesUp) {
  Pool pool(options(1));
  // Two promises fix the order: this thread asks for a connection only once the worker holds the
  // single one, and the worker lets go only after the refusal has been seen.
  std::promise<void> holding;
  std::promise<void> release;
  auto held = std::async(std::launch::async, [&] {
    return pool.as_owner([&](Connection&) {
      holding.set_value();
      release.get_future().wait();
      return true;
    });
  });
  holding.get_future().wait();
  auto refused = pool.as_owner([](Connection&) { return true; });
  ASSERT_FALSE(refused);
  // 53300 is too_many_connections. Once released, both the held work and a new request have to
  // succeed, so the refusal must not have cost the pool its connection.
  EXPECT_EQ(refused.error().sqlstate, "53300");
  release.set_value();
  EXPECT_TRUE(held.get());
  EXPECT_TRUE(pool.as_owner([](Connection&) { return true; }));
}

TEST(Migrations, RunOnceInNameOrder) {
  const auto files = migration_files(REELMARK_MIGRATIONS_DIR);
  ASSERT_FALSE(files.empty());
  EXPECT_EQ(files.front().filename(), "0001_roles.sql");
  // The order is that of text, not of numbers, which is why leading zeros matter: "10" sorts
  // before "2", but "0002" before "0010".
  EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
  // Everything was applied when the environment started; a second run applies nothing.
  EXPECT_TRUE(apply_migrations(ClusterEnvironment::cluster->conninfo(), REELMARK_MIGRATIONS_DIR).empty());
}

TEST(Migrations, ACheckThatFindsEverythingAppliedChangesNoSchema) {
  // Any DDL, even a CREATE ... IF NOT EXISTS of what exists, writes a new catalog stamp, and
  // every start would then read the whole schema again.
  Pool pool(options());
  std::string before;
  std::string after;
  const auto stamp = [&](std::string& into) {
    ASSERT_TRUE(pool.as_owner([&](Connection& conn) {
      into = scalar(conn, "select stamp::text from reelmark_catalog.stamp");
      return true;
    }));
  };
  stamp(before);
  EXPECT_TRUE(apply_migrations(ClusterEnvironment::cluster->conninfo(), REELMARK_MIGRATIONS_DIR).empty());
  stamp(after);
  // Without this, a stamp missing both times would compare equal and the test would pass for
  // nothing.
  EXPECT_NE(before, "<null>");
  EXPECT_EQ(after, before);
}

TEST(Migrations, AFailingFileIsNamedWithItsLineAndLeavesNothingBehind) {
  const auto dir = ClusterEnvironment::data_dir / "broken-migrations";
  fs::create_directories(dir);
  std::ofstream(dir / "0001_fine.sql") << "create table public.migration_fine (id int);\n";
  std::ofstream(dir / "0002_typo.sql")
      << "-- a comment, then two statements\ncreate table public.migration_typo (id int);\n"
         "select 'é' as accented;\nselec 2;\n";
  try {
    (void)apply_migrations(ClusterEnvironment::cluster->conninfo(), dir);
    FAIL() << "the typo was applied";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 "migration 0002_typo.sql failed at line 4: syntax error at or near \"selec\" "
                 "(SQLSTATE 42601)");
  }
  Pool pool(options());
  std::string tables;
  ASSERT_TRUE(pool.as_owner([&](Connection& conn) {
    tables = scalar(conn,
                    "select coalesce(string_agg(relname, ','), '') from pg_class "
                    "where relname like 'migration_%' and relkind = 'r'");
    return true;
  }));
  // The table of the first file stays, while migration_typo, created earlier in the failing file,
  // is gone: a failure undoes its own file and not the ones before it.
  EXPECT_EQ(tables, "migration_fine");
}

TEST(Migrations, EveryNewPublicTableGetsRowLevelSecurity) {
  Pool pool(options());
  owner_exec(pool, "create table public.rls_probe (id int)");
  // "create table as" has a command tag of its own in PostgreSQL, apart from "create table", so an
  // event trigger that knows only the latter would miss this table.
  owner_exec(pool, "create table public.rls_copy as select 1 as id");
  std::string enabled;
  ASSERT_TRUE(pool.as_owner([&](Connection& conn) {
    enabled = scalar(conn,
                     "select string_agg(relname || '=' || relrowsecurity::text, ',' order by relname) "
                     "from pg_class where relname in ('rls_probe', 'rls_copy')");
    return true;
  }));
  EXPECT_EQ(enabled, "rls_copy=true,rls_probe=true");
}

}  // namespace
}  // namespace reelmark::backend::db
