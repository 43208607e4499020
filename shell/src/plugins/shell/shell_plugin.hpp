// Plugin "shell": "plugin:shell|open" {path} opens an e-mail, telephone or http(s) link, or a
// folder, with the user's default handler; "plugin:shell|execute" {program, args} refuses every
// program, since the plugin's scope names none.
//
// Threads: init and both commands on the main thread (the launch is handed to GIO there).
#pragma once

#include "platform/plugin.hpp"

namespace reelmark::shell::plugins::shell {

class ShellPlugin final : public platform::Plugin {
 public:
  [[nodiscard]] std::string_view name() const override { return "shell"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;
};

}  // namespace reelmark::shell::plugins::shell
