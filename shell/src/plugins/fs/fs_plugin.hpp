// Plugin "fs": the page's file commands ("plugin:fs|…"), each path checked against the global
// file-system scope of the access tables plus the paths picked in dialogs. The scope is managed
// state (`SharedFsScope`) so the dialog plugin can add what the user picks.
//
// Threads: init on the main thread; the commands run on the command worker thread.
#pragma once

#include <memory>

#include "platform/plugin.hpp"
#include "plugins/fs/scope.hpp"

namespace reelmark::shell::plugins::fs {

struct SharedFsScope {
  std::shared_ptr<FsScope> scope;
};

class FsPlugin final : public platform::Plugin {
 public:
  [[nodiscard]] std::string_view name() const override { return "fs"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;
};

}  // namespace reelmark::shell::plugins::fs
