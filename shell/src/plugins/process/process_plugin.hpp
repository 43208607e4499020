#pragma once
// Plugin "process": "plugin:process|exit" {code} ends the event loop with that exit code;
// "plugin:process|restart" starts the program again with the same arguments, then exits.
// The new process finds the old one still running for a moment; it hands over to it like any
// second launch would.

#include <string>

#include "platform/plugin.hpp"

namespace reelmark::shell::plugins {

class ProcessPlugin final : public platform::Plugin {
 public:
  [[nodiscard]] std::string_view name() const override { return "process"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;
};

}  // namespace reelmark::shell::plugins
