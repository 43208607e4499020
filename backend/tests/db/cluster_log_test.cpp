// The embedded cluster's log on a cluster of its own with a small cap: PostgreSQL's output lands
// in postgres.log, which rotates at line ends and keeps only the files it is told to.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "db/cluster.hpp"
#include "db/pool.hpp"
#include "files/atomic_file.hpp"

namespace reelmark::backend::db {
namespace {

namespace fs = std::filesystem;

class DataDir {
 public:
  DataDir() {
    std::string dir = (fs::temp_directory_path() / "reelmark-db-log-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr) throw std::runtime_error("cannot create " + dir);
    path_ = dir;
  }
  ~DataDir() { fs::remove_all(path_); }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string numbered(const fs::path& log, int n) { return log.string() + "." + std::to_string(n); }

TEST(ClusterLog, TheServersOutputRotatesAtTheCapAndKeepsTheLastFiles) {
  const DataDir dir;
  const auto log = dir.path() / "postgres.log";
  constexpr std::uintmax_t cap = 16 * 1024;
  const Cluster cluster(ClusterOptions{.data_dir = dir.path(), .log_limits = {.file_bytes = cap, .kept = 2}});

  // Warnings go to the server's log as well as to the client: 64 lines of 1000 x's fill four
  // files of the cap, and a marker says when the last one has arrived.
  const std::string line(1000, 'x');
  Pool pool({.conninfo = cluster.conninfo(), .size = 1});
  auto done = pool.as_owner([](Connection& conn) {
    // Only the server's log needs them; the client leaves them out of the test's output.
    return conn.exec("set local client_min_messages = error") &&
           conn.exec(
               "do $$ begin for i in 1..64 loop raise warning '%', repeat('x', 1000); end loop; "
               "raise warning 'log test done'; end $$");
  });
  ASSERT_TRUE(done) << done.error().message;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  auto arrived = [&] {
    for (const auto& file : {log.string(), numbered(log, 1)}) {
      if (files::read_whole(file).value_or("").find("log test done") != std::string::npos) return true;
    }
    return false;
  };
  while (!arrived()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the marker never reached " << log;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }

  EXPECT_FALSE(fs::exists(numbered(log, 3))) << "more old files than kept";
  EXPECT_FALSE(fs::exists(numbered(log, 1) + ".next"));
  for (int n = 1; n <= 2; ++n) {
    const auto text = files::read_whole(numbered(log, n));
    ASSERT_TRUE(text) << text.error();
    // A rotated file was full, and was cut at the first line end after that.
    EXPECT_GE(text->size(), cap) << numbered(log, n);
    EXPECT_LT(text->size(), cap + 2 * line.size()) << numbered(log, n);
    EXPECT_TRUE(text->ends_with('\n')) << numbered(log, n);
    // No warning is split between two files.
    std::istringstream lines(*text);
    for (std::string l; std::getline(lines, l);) {
      if (l.find("xxxxxxxxxx") != std::string::npos) {
        EXPECT_NE(l.find(line), std::string::npos) << l;
      }
    }
  }
}

}  // namespace
}  // namespace reelmark::backend::db
