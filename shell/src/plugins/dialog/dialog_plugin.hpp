// Plugin "dialog": native dialogs for the page, each modal to the calling window.
//
//   "plugin:dialog|save"    {defaultPath?, filters?: [{name, extensions}], title?} -> path or null
//   "plugin:dialog|ask"     {message, title?, kind?, yesLabel?, noLabel?}         -> boolean
//   "plugin:dialog|message" {message, title?, kind?: "info" | "warning" | "error"} -> null on close
//
// A path picked in the save dialog is admitted by the file-system scope until the program ends.
// Without an absolute defaultPath the save dialog opens where that kind of file was saved last,
// else in the Documents folder.
//
// Threads: the commands start on the main thread, show the dialog without blocking the loop and
// answer from its response handler.
#pragma once

#include "platform/dialogs.hpp"
#include "platform/plugin.hpp"
#include "plugins/dialog/save_folders.hpp"

namespace reelmark::shell::plugins::dialog {

class DialogPlugin final : public platform::Plugin {
 public:
  [[nodiscard]] std::string_view name() const override { return "dialog"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;

 private:
  platform::Dialogs dialogs_;  // the dialogs on screen, closed with the plugin
  SaveFolders folders_;        // where the next save of each kind opens
};

}  // namespace reelmark::shell::plugins::dialog
