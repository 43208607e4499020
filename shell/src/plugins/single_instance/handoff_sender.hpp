// A later launch's side of the hand-off: connect to the running instance's socket, send the one
// message and wait for its acknowledgement. Blocking, with a time-out on every step; runs while
// the application is built, before any loop.
#pragma once

#include <chrono>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include <gio/gio.h>

#include "platform/gobject_ptr.hpp"
#include "plugins/single_instance/handoff_message.hpp"

namespace reelmark::shell::plugins::single_instance {

class HandoffSender {
 public:
  // Null when nobody listens there: no socket, or one left behind by an instance that died
  // (the connection is refused). Any other failure is an error.
  [[nodiscard]] static std::expected<std::optional<HandoffSender>, std::string> connect(
      const std::filesystem::path& socket, std::chrono::seconds timeout);

  // Sends the message and returns once the running instance has acknowledged it.
  [[nodiscard]] std::expected<void, std::string> hand_over(const Handoff& handoff);

 private:
  explicit HandoffSender(platform::GObjectPtr<GSocketConnection> connection)
      : connection_(std::move(connection)) {}
  platform::GObjectPtr<GSocketConnection> connection_;
};

}  // namespace reelmark::shell::plugins::single_instance
