#pragma once
// Removes workspaces whose 30-day recovery window has passed: once when constructed, then every
// interval on a thread of its own, which stops when the object is destroyed.
#include <chrono>
#include <thread>

#include "db/database.hpp"

namespace reelmark::backend::server {

class WorkspacePurge {
 public:
  WorkspacePurge(db::Database& database, std::chrono::seconds interval);
  void purge() const;

 private:
  db::Database& database_;
  std::chrono::seconds interval_;
  std::jthread thread_;  // last: stopped and joined before the members it uses go
};

}  // namespace reelmark::backend::server
