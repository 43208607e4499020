#pragma once
// A plugin that has its place in the plugin order but no implementation on this shell yet. Its
// init only records in the log that the plugin is not available; it offers nothing.

#include <string>

#include "platform/plugin.hpp"

namespace reelmark::shell::plugins {

class UnavailablePlugin final : public platform::Plugin {
 public:
  explicit UnavailablePlugin(std::string name) : name_(std::move(name)) {}
  [[nodiscard]] std::string_view name() const override { return name_; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;

 private:
  std::string name_;
};

}  // namespace reelmark::shell::plugins
