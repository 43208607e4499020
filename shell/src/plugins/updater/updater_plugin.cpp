/*
 * Connects the updater to the page's commands. `init` settles the settings, finds the program file
 * and builds the shared `Updater`, then registers two commands; each call hands its blocking work
 * to a thread from `start_job` and answers from there. Jobs are tracked in `jobs_` under
 * `jobs_mutex_`; finished ones are swept when a new one starts.
 */
#include "plugins/updater/updater_plugin.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/app.hpp"
#include "plugins/log/log.hpp"
#include "plugins/updater/test_override.hpp"

namespace reelmark::shell::plugins::updater {
namespace {

constexpr std::string_view log_target = "reelmark::shell::plugins::updater";
constexpr std::chrono::milliseconds kDefaultCheckTimeout{30'000};
constexpr std::chrono::milliseconds kLongestCheckTimeout{300'000};

// A missing, non-numeric, zero or negative value gives 30 s; 600000 is cut to 300000, so five
// minutes is the longest wait a page can ask for.
std::chrono::milliseconds check_timeout(const nlohmann::json& args) {
  const auto timeout = args.find("timeout");
  if (timeout == args.end() || !timeout->is_number() || timeout->get<double>() <= 0)
    return kDefaultCheckTimeout;
  return std::min(std::chrono::milliseconds(static_cast<std::int64_t>(timeout->get<double>())),
                  kLongestCheckTimeout);
}

}  // namespace

// Finished threads stay in `jobs_` until the next start or the destructor. `done` is shared
// because the record may move inside the vector while the thread still has to write the flag. It
// is set after `work` returns, so joining a job marked done waits for no more than the thread's
// exit.
void UpdaterPlugin::start_job(std::function<void(std::stop_token)> work) {
  std::lock_guard lock(jobs_mutex_);
  std::erase_if(jobs_, [](const Job& job) { return job.done->load(); });  // joins at once
  auto done = std::make_shared<std::atomic<bool>>(false);
  jobs_.push_back({done, std::jthread([work = std::move(work), done](std::stop_token stop) {
                     work(std::move(stop));
                     done->store(true);
                   })});
}

UpdaterPlugin::~UpdaterPlugin() {
  // Held while joining, so a job must not call `start_job`: it would wait for this lock while the
  // destructor waits for the job.
  std::lock_guard lock(jobs_mutex_);
  jobs_.clear();  // each jthread is asked to stop and joined
}

std::expected<void, std::string> UpdaterPlugin::init(platform::App& app) {
  auto configured = read_settings(app.plugin_settings("updater"));
  if (!configured) return std::unexpected(configured.error());
  auto settings = settings_for_run(std::move(*configured), app.automation(),
                                   [](const char* name) { return std::getenv(name); });
  if (!settings) return std::unexpected(settings.error());
  if (settings->override_use == OverrideUse::Applied) {
    log::warn(log_target, "updates come from the test release server {}", settings->settings.endpoint);
  } else if (settings->override_use == OverrideUse::IgnoredWithoutAutomation) {
    log::warn(log_target,
              "ignoring the test release server settings: the shell does not run under automation");
  }
  auto program = running_program();
  if (!program) return std::unexpected(program.error());
  updater_ = std::make_shared<Updater>(std::move(settings->settings), app.package_info().version,
                                       std::move(*program));

  app.commands().add_async("plugin:updater|check", [this](platform::App&, const platform::CommandCall& call,
                                                          platform::Responder respond) {
    const auto timeout = check_timeout(call.args);
    // The job owns a share of the updater and does not touch the plugin itself. Each path responds
    // once; when there is no newer release the answer is JSON null.
    start_job([updater = updater_, timeout, respond](std::stop_token stop) {
      auto found = updater->check(timeout, stop);
      if (!found) return respond(std::unexpected(found.error()));
      respond(found->has_value() ? update_json(**found, updater->current()) : nlohmann::json());
    });
  });
  app.commands().add_async("plugin:updater|download_and_install", [this](platform::App& app,
                                                                         const platform::CommandCall&,
                                                                         platform::Responder respond) {
    // `app` is held by reference and progress is emitted from the job thread, so the app has to
    // outlive the job.
    start_job([updater = updater_, &app, respond](std::stop_token stop) {
      auto installed = updater->download_and_install(
          [&app](nlohmann::json event) { app.emit(std::string(kProgressEvent), std::move(event)); }, stop);
      if (!installed) return respond(std::unexpected(installed.error()));
      respond(nlohmann::json());
    });
  });
  return {};
}

}  // namespace reelmark::shell::plugins::updater
