#include "server/workspace_purge.hpp"

#include <condition_variable>
#include <expected>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

namespace reelmark::backend::server {
namespace {

// Projects one run takes, and how long another server leaves them to this one.
constexpr int claim_batch = 100;
constexpr int claim_lease_seconds = 3600;

using Step = std::expected<void, db::Error>;

// Runs `work` in a transaction as the database's owner; false, with the reason logged after
// "cannot <doing>", when the work or its transaction failed.
template <typename Work>
bool owner_ran(db::Database& database, std::string_view doing, Work&& work) {
  std::string failed;
  auto ran = database.as_owner([&](db::Connection& conn) {
    Step done = work(conn);
    if (!done) failed = done.error().message;
    return done.has_value();
  });
  if (ran && failed.empty()) return true;
  spdlog::warn("cannot {}: {}", doing, failed.empty() ? ran.error().message : failed);
  return false;
}

}  // namespace

WorkspacePurge::WorkspacePurge(db::Database& database, std::chrono::seconds interval,
                               std::optional<CanvasPurge> canvas)
    : database_(database), interval_(interval), canvas_(std::move(canvas)) {
  // The rows go before the server takes requests, as they always did; the sync service is asked
  // on the thread, so a slow one never holds up the start.
  remove_expired();
  thread_ = std::jthread([this](std::stop_token stop) {
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    purge_canvas_files();
    while (!wake.wait_for(lock, stop, interval_, [] { return false; }) && !stop.stop_requested()) {
      purge();
    }
  });
}

void WorkspacePurge::purge() const {
  remove_expired();
  purge_canvas_files();
}

void WorkspacePurge::remove_expired() const {
  owner_ran(database_, "remove expired deleted workspaces", [](db::Connection& conn) -> Step {
    auto removed = conn.exec("select public.purge_deleted_workspaces()");
    if (!removed) return std::unexpected(removed.error());
    if (removed->value(0, 0) != "0")
      spdlog::info("removed {} workspaces past their recovery window", removed->value(0, 0));
    return {};
  });
}

void WorkspacePurge::purge_canvas_files() const {
  // One of project, document and user (an erased account's own folder) is set, the others "".
  struct Due {
    std::string id;
    std::string project;
    std::string document;
    std::string user;
  };
  std::vector<Due> due;
  const bool read = owner_ran(database_, "read the canvas files to purge", [&](db::Connection& conn) -> Step {
    auto rows =
        canvas_
            ? conn.exec(
                  "select id, project_id, document_id, user_id from public.claim_canvas_purges($1::integer, "
                  "$2::integer)",
                  {std::to_string(claim_batch), std::to_string(claim_lease_seconds)})
            : conn.exec("select public.pending_canvas_purges()");
    if (!rows) return std::unexpected(rows.error());
    if (!canvas_) {
      if (rows->value(0, 0) != "0") {
        spdlog::warn(
            "canvas files of {} removed projects and documents were not purged: no sync service address "
            "(--sync-url)",
            rows->value(0, 0));
      }
      return {};
    }
    for (int row = 0; row < rows->rows(); ++row) {
      due.push_back({std::string(rows->value(row, 0)), std::string(rows->value(row, 1)),
                     std::string(rows->value(row, 2)), std::string(rows->value(row, 3))});
    }
    return {};
  });
  if (!read) return;
  for (const auto& [id, project, document, user] : due) {
    const auto outcome = !project.empty()    ? canvas_->purge_project(project)
                         : !document.empty() ? canvas_->purge_document(document)
                                             : canvas_->purge_user(user);
    const auto what = !project.empty()    ? "project " + project
                      : !document.empty() ? "document " + document
                                          : "erased account " + user + "'s folder";
    bool complete = false;
    const bool recorded =
        owner_ran(database_, "record the canvas purge of " + what, [&](db::Connection& conn) -> Step {
          auto done =
              conn.exec("select public.finish_canvas_purge($1::uuid, $2::jsonb)", {id, outcome.dump()});
          if (!done) return std::unexpected(done.error());
          complete = done->value(0, 0) == "t";
          return {};
        });
    // Not recorded (logged): the purge is claimed again once its lease runs out.
    if (!recorded) continue;
    if (!complete) {
      spdlog::warn("canvas files of {} were not purged ({} left, {} failures, first: {}); tried again later",
                   what, outcome["survivors"].size(), outcome["failures"].size(),
                   outcome["failures"].empty() ? std::string("none")
                                               : outcome["failures"][0].value("message", std::string()));
    } else if (outcome["attempted"] != 0) {
      spdlog::info("purged {} canvas files of {}", outcome["removed"].dump(), what);
    }
  }
}

}  // namespace reelmark::backend::server
