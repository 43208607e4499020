#pragma once
// The embedded cluster every database test of this binary shares, with every migration applied:
// it takes seconds to create, so there is one for the whole binary and CTest runs it as one test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "db/cluster.hpp"
#include "db/migrations.hpp"

namespace reelmark::backend::db {

class ClusterEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    std::string dir = (std::filesystem::temp_directory_path() / "reelmark-db-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    data_dir = dir;
    cluster = std::make_unique<Cluster>(ClusterOptions{.data_dir = data_dir});
    apply_migrations(cluster->conninfo(), REELMARK_MIGRATIONS_DIR);
  }
  void TearDown() override {
    cluster.reset();
    std::filesystem::remove_all(data_dir);
  }
  static inline std::filesystem::path data_dir;
  static inline std::unique_ptr<Cluster> cluster;
};

inline const auto* const cluster_environment = ::testing::AddGlobalTestEnvironment(new ClusterEnvironment);

}  // namespace reelmark::backend::db
