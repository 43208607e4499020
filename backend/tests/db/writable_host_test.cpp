// A pool given several hosts works on the one that takes writes: at the start, and when the
// server it works on stops taking them (it became a standby, or was set read-only).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "db/cluster.hpp"
#include "db/pool.hpp"
#include "test_cluster.hpp"

namespace reelmark::backend::db {
namespace {

std::string socket_dir_of(const std::filesystem::path& data_dir) { return (data_dir / "run").string(); }

// The socket folder of the server a request of the pool runs on, and whether it could write there.
struct Landing {
  std::string host;
  bool wrote = false;
};

Landing land(Pool& pool) {
  Landing landing;
  auto done = pool.as_owner([&](Connection& conn) {
    auto host = conn.exec("select current_setting('unix_socket_directories')");
    if (host) landing.host = std::string(host->value(0, 0));
    landing.wrote = conn.exec("create temporary table landing_probe (id int)").has_value();
    return false;
  });
  EXPECT_TRUE(done) << done.error().message;
  return landing;
}

void set_read_only(const std::filesystem::path& data_dir, bool on) {
  const auto command = "psql -q -h " + socket_dir_of(data_dir) +
                       " -U postgres -d postgres -v ON_ERROR_STOP=1 -c \"alter system set "
                       "default_transaction_read_only = " +
                       (on ? "on" : "off") + "\" -c \"select pg_reload_conf()\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

TEST(Pool, WorksOnTheHostOfAListThatTakesWrites) {
  const auto main_dir = ClusterEnvironment::data_dir;
  const auto other_dir = ClusterEnvironment::data_dir / "other";
  Cluster other(ClusterOptions{.data_dir = other_dir});
  const auto main_host = socket_dir_of(main_dir);
  const auto other_host = socket_dir_of(other_dir);

  // Both take writes: the first listed is used.
  Pool pool(
      {.conninfo = "host=" + other_host + "," + main_host + " port=5432,5432 dbname=postgres user=postgres",
       .size = 2});
  EXPECT_EQ(land(pool).host, other_host);

  // The one in use stops taking writes: the pool moves to the other, without being told.
  set_read_only(other_dir, true);
  Landing landing;
  for (int i = 0; i < 200; ++i) {
    landing = land(pool);
    if (landing.host == main_host) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(landing.host, main_host);
  EXPECT_TRUE(landing.wrote);

  // A new pool passes a first host that is read-only, or has no server at all; in either form.
  const auto missing = (main_dir / "no-server-here").string();
  for (const auto& conninfo : {
           "postgresql:///postgres?host=" + other_host + "," + main_host + "&user=postgres",
           "host=" + missing + "," + main_host + " port=5432,5432 dbname=postgres user=postgres",
       }) {
    Pool fresh({.conninfo = conninfo, .size = 1});
    const auto first = land(fresh);
    EXPECT_EQ(first.host, main_host) << conninfo;
    EXPECT_TRUE(first.wrote) << conninfo;
  }

  // What the connection string says wins over the server's own defaults.
  Pool any({.conninfo = "host=" + other_host + "," + main_host +
                        " port=5432,5432 dbname=postgres user=postgres target_session_attrs=any",
            .size = 1});
  EXPECT_EQ(land(any).host, other_host);
  set_read_only(other_dir, false);
}

}  // namespace
}  // namespace reelmark::backend::db
