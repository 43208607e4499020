#include "server/workspace_purge.hpp"

#include <condition_variable>
#include <mutex>
#include <string>

#include <spdlog/spdlog.h>

namespace reelmark::backend::server {

WorkspacePurge::WorkspacePurge(db::Database& database, std::chrono::seconds interval)
    : database_(database), interval_(interval) {
  purge();
  thread_ = std::jthread([this](std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, stop, interval_, [] { return false; }) && !stop.stop_requested()) {
      purge();
    }
  });
}

void WorkspacePurge::purge() const {
  std::string failed;
  auto ran = database_.as_owner([&](db::Connection& conn) {
    auto removed = conn.exec("select public.purge_deleted_workspaces()");
    if (!removed) {
      failed = removed.error().message;
      return false;
    }
    if (removed->value(0, 0) != "0")
      spdlog::info("removed {} workspaces past their recovery window", removed->value(0, 0));
    return true;
  });
  if (!failed.empty() || !ran) {
    spdlog::warn("cannot remove expired deleted workspaces: {}",
                 failed.empty() ? ran.error().message : failed);
  }
}

}  // namespace reelmark::backend::server
