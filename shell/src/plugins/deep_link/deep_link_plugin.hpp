// Plugin "deep-link": the links of the configured schemes. At init it reads the program's own
// command line, so a link that started the program becomes the current link; a later launch's
// command line reaches `DeepLinks::handle_command_line` through the single-instance hand-off,
// which records its link and sends it to the page as `kNewUrlEvent`.
// "plugin:deep-link|get_current" answers the current link as a one-element list, or null.
// `DeepLinks::register_schemes` registers the schemes for the current user (setup does, at every
// start).
//
// Threads: main thread only: init, the command, the hand-off callback and setup all run there.
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "platform/plugin.hpp"

namespace reelmark::shell::platform {
class App;
}

namespace reelmark::shell::plugins::deep_link {

// Managed state of the plugin.
class DeepLinks {
 public:
  explicit DeepLinks(std::vector<std::string> schemes) : schemes_(std::move(schemes)) {}

  // `command_line` starts with the program's path. A launch link replaces the current one and is
  // emitted to the page; any other command line changes nothing.
  void handle_command_line(platform::App& app, const std::vector<std::string>& command_line);
  [[nodiscard]] const std::optional<std::string>& current() const { return current_; }

  [[nodiscard]] std::expected<void, std::string> register_schemes(const platform::App& app) const;

 private:
  std::vector<std::string> schemes_;
  std::optional<std::string> current_;
};

class DeepLinkPlugin final : public platform::Plugin {
 public:
  [[nodiscard]] std::string_view name() const override { return "deep-link"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;
};

}  // namespace reelmark::shell::plugins::deep_link
