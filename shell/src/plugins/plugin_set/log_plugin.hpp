#pragma once
// Plugin "log": opens the shell's rotated log file in the application log directory when the
// application is built; a directory or file that cannot be opened fails the build.

#include "platform/plugin.hpp"

namespace reelmark::shell::plugins {

class LogPlugin final : public platform::Plugin {
 public:
  [[nodiscard]] std::string_view name() const override { return "log"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;
};

}  // namespace reelmark::shell::plugins
