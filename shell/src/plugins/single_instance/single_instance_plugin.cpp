#include "plugins/single_instance/single_instance_plugin.hpp"

#include <glib.h>
#include <unistd.h>

#include <chrono>

#include "platform/app.hpp"
#include "platform/gobject_ptr.hpp"
#include "plugins/deep_link/launch_urls.hpp"
#include "plugins/log/log.hpp"
#include "plugins/single_instance/election_lock.hpp"
#include "plugins/single_instance/handoff_listener.hpp"
#include "plugins/single_instance/handoff_sender.hpp"
#include "plugins/single_instance/instance_paths.hpp"
#include "plugins/single_instance/log_target.hpp"

namespace reelmark::shell::plugins::single_instance {
namespace {

// The lock is held only for a connect or a bind, so a long wait means a stuck process.
constexpr std::chrono::milliseconds kLockPatience{5000};
// A running instance answers from its event loop, which may still be starting.
constexpr std::chrono::seconds kAnswerTimeout{15};

std::string working_directory() {
  const platform::GCharPtr directory(g_get_current_dir());
  return directory.get();
}

}  // namespace

SingleInstancePlugin::SingleInstancePlugin(Callback callback) : callback_(std::move(callback)) {}

SingleInstancePlugin::~SingleInstancePlugin() = default;

std::expected<void, std::string> SingleInstancePlugin::init(platform::App& app) {
  const auto paths = prepare_instance_paths(app.config().app_identifier);
  if (!paths) {
    log::warn(kLogTarget, "running without the single-instance hand-off: {}", paths.error());
    return {};
  }
  auto lock = ElectionLock::acquire(paths->lock, kLockPatience);
  if (!lock) {
    log::warn(kLogTarget, "running without the single-instance hand-off: {}", lock.error());
    return {};
  }
  auto running = HandoffSender::connect(paths->socket, kAnswerTimeout);
  if (!running) return std::unexpected("the running instance cannot be reached: " + running.error());
  if (*running) {
    lock->release();
    const Handoff handoff{deep_link::process_command_line(), working_directory()};
    if (auto sent = (*running)->hand_over(handoff); !sent) {
      return std::unexpected("the launch could not be handed over to the running instance: " + sent.error());
    }
    log::info(kLogTarget, "handed the launch over to the running instance");
    app.exit(0);
    return {};
  }

  // Nobody listens: a socket file still there was left by an instance that died.
  ::unlink(paths->socket.c_str());
  auto listener = HandoffListener::start(paths->socket, [this, &app](const Handoff& handoff) {
    callback_(app, handoff.command_line, handoff.working_directory);
  });
  if (!listener) {
    log::warn(kLogTarget, "running without the single-instance hand-off: {}", listener.error());
    return {};
  }
  listener_ = std::move(*listener);
  return {};
}

}  // namespace reelmark::shell::plugins::single_instance
