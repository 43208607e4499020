// Plugin "single-instance": one running instance per user. At init, under the election lock, a
// starting process connects to the instance socket. When an instance answers, the process hands
// it its command line and working directory and ends the application with status 0 before any
// window exists. When nobody answers (no socket, or a stale one left by an instance that died)
// the process replaces the socket with its own and from then on passes every later launch to
// the callback. Where the socket folder cannot be used, the process runs as an ordinary instance
// and says so in the log.
//
// Threads: init and the callback run on the main thread (the callback from the main loop).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/plugin.hpp"

namespace reelmark::shell::plugins::single_instance {

class HandoffListener;

class SingleInstancePlugin final : public platform::Plugin {
 public:
  // `command_line` begins with the later launch's program path.
  using Callback = std::function<void(platform::App& app, const std::vector<std::string>& command_line,
                                      const std::string& working_directory)>;

  explicit SingleInstancePlugin(Callback callback);
  ~SingleInstancePlugin() override;
  [[nodiscard]] std::string_view name() const override { return "single-instance"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;

 private:
  Callback callback_;
  std::unique_ptr<HandoffListener> listener_;
};

}  // namespace reelmark::shell::plugins::single_instance
