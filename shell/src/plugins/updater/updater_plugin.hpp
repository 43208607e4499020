// Plugin "updater": "plugin:updater|check" {timeout (ms)} answers null or {version,
// currentVersion, date, body}; "plugin:updater|download_and_install" downloads the checked
// release, reporting progress as the event `kProgressEvent` ({event: "Started", data:
// {contentLength}}, {event: "Progress", data: {chunkLength}}, {event: "Finished"}), verifies its
// signature and replaces the program file, then resolves.
//
// Threads: each call answers later from a job thread of the plugin; the plugin asks running jobs to
// stop and joins them when it is released.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/plugin.hpp"
#include "plugins/updater/updater.hpp"

namespace reelmark::shell::plugins::updater {

inline constexpr std::string_view kProgressEvent = "updater://download-progress";

class UpdaterPlugin final : public platform::Plugin {
 public:
  ~UpdaterPlugin() override;
  [[nodiscard]] std::string_view name() const override { return "updater"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;

 private:
  void start_job(std::function<void(std::stop_token)> work);

  std::shared_ptr<Updater> updater_;
  std::mutex jobs_mutex_;
  struct Job {
    std::shared_ptr<std::atomic<bool>> done;
    std::jthread thread;
  };
  std::vector<Job> jobs_;
};

}  // namespace reelmark::shell::plugins::updater
