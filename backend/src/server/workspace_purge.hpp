#pragma once
// Removes workspaces whose 30-day recovery window has passed, with their files: once when
// constructed, then every interval on a thread of its own, which stops when the object is
// destroyed. The
// database removes the rows and the stored objects' rows in one transaction and records the
// projects whose canvas files the sync service still has to purge; each run asks the service
// for those, so a purge that failed is tried again on the next run.
#include <chrono>
#include <optional>
#include <thread>

#include "db/database.hpp"
#include "server/canvas_purge.hpp"

namespace reelmark::backend::server {

class WorkspacePurge {
 public:
  // Without a sync service (canvas empty) the canvas files stay recorded and are logged.
  WorkspacePurge(db::Database& database, std::chrono::seconds interval, std::optional<CanvasPurge> canvas);
  void purge() const;

 private:
  void remove_expired() const;
  void purge_canvas_files() const;

  db::Database& database_;
  std::chrono::seconds interval_;
  std::optional<CanvasPurge> canvas_;
  std::jthread thread_;  // last: stopped and joined before the members it uses go
};

}  // namespace reelmark::backend::server
