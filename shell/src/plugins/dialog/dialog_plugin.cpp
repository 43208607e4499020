/*
 * Answers the page's three dialog commands. The helpers turn JSON arguments into the platform's
 * dialog descriptions, the dialog is shown for the window the call's label names, and the
 * responder moves into the dialog's callback, which answers once the user is done. Saving also
 * touches two pieces of shared state: the remembered folders, which steer where a later save
 * opens, and the file-system scope, which has to learn the picked path before the page hears of
 * it.
 */
#include "plugins/dialog/dialog_plugin.hpp"

#include <filesystem>
#include <memory>

#include "platform/app.hpp"
#include "plugins/dialog/filter_pattern.hpp"
#include "plugins/fs/fs_plugin.hpp"

namespace reelmark::shell::plugins::dialog {
namespace {

// A value of the wrong type counts as missing: {"title": 5} gives the fallback instead of a type
// error from nlohmann::json.
std::string text_arg(const nlohmann::json& args, const char* name, std::string fallback = {}) {
  const auto found = args.find(name);
  return found != args.end() && found->is_string() ? found->get<std::string>() : std::move(fallback);
}

platform::MessageKind message_kind(const std::string& kind) {
  if (kind == "warning") return platform::MessageKind::warning;
  if (kind == "error") return platform::MessageKind::error;
  return platform::MessageKind::info;
}

std::vector<platform::FileFilter> file_filters(const nlohmann::json& filters) {
  std::vector<platform::FileFilter> out;
  if (!filters.is_array()) return out;
  for (const auto& filter : filters) {
    // A filter without an extension list is dropped; one whose list is empty or holds no text
    // stays, with no patterns.
    if (!filter.is_object() || !filter.contains("extensions") || !filter["extensions"].is_array()) continue;
    platform::FileFilter& added =
        out.emplace_back(platform::FileFilter{.name = text_arg(filter, "name"), .patterns = {}});
    for (const auto& extension : filter["extensions"]) {
      if (extension.is_string()) added.patterns.push_back(filter_pattern(extension.get<std::string>()));
    }
  }
  return out;
}

// The chooser opens in the folder of an absolute defaultPath, else where `folders` says, never in
// the program's working directory.
platform::SaveDialog save_dialog(const nlohmann::json& args, const SaveFolders& folders) {
  platform::SaveDialog dialog{.title = text_arg(args, "title", "Save"),
                              .folder = {},
                              .file_name = {},
                              .filters = file_filters(args.value("filters", nlohmann::json()))};
  // "/home/ana/clip.mp4" proposes clip.mp4 in /home/ana. "out/clip.mp4" is relative, so its folder
  // is ignored and folder_for chooses by ".mp4". A missing defaultPath leaves the file name empty.
  const std::filesystem::path given(text_arg(args, "defaultPath"));
  dialog.file_name = given.filename().string();
  dialog.folder =
      given.has_parent_path() && given.is_absolute() ? given.parent_path() : folders.folder_for(given);
  return dialog;
}

platform::MessageDialog message_dialog(const nlohmann::json& args) {
  return {.title = text_arg(args, "title", "Reelmark"),
          .message = text_arg(args, "message"),
          .kind = message_kind(text_arg(args, "kind", "info"))};
}

}  // namespace

std::expected<void, std::string> DialogPlugin::init(platform::App& app) {
  app.commands().add_async("plugin:dialog|save", [this](platform::App& app, const platform::CommandCall& call,
                                                        platform::Responder respond) {
    // The shared scope may be absent from the app's state; the callback then holds a null scope
    // and skips the admission below.
    const auto shared = app.state().try_get<fs::SharedFsScope>();
    dialogs_.save(app.find_window(call.window_label), save_dialog(call.args, folders_),
                  [this, respond = std::move(respond),
                   scope = shared ? shared->scope : nullptr](std::optional<std::filesystem::path> picked) {
                    // A cancelled dialog answers null and leaves the remembered folders and the
                    // scope as they were.
                    if (!picked) return respond(nlohmann::json());
                    folders_.remember(*picked);
                    // Admitted before the answer goes out, so a write the page sends on receiving
                    // the path already finds it in the scope.
                    if (scope) scope->allow_picked(*picked);
                    respond(nlohmann::json(picked->string()));
                  });
  });
  app.commands().add_async("plugin:dialog|ask", [this](platform::App& app, const platform::CommandCall& call,
                                                       platform::Responder respond) {
    dialogs_.ask(app.find_window(call.window_label), message_dialog(call.args),
                 text_arg(call.args, "yesLabel", "Yes"), text_arg(call.args, "noLabel", "No"),
                 [respond = std::move(respond)](bool yes) { respond(nlohmann::json(yes)); });
  });
  app.commands().add_async(
      "plugin:dialog|message",
      [this](platform::App& app, const platform::CommandCall& call, platform::Responder respond) {
        dialogs_.message(app.find_window(call.window_label), message_dialog(call.args),
                         [respond = std::move(respond)] { respond(nlohmann::json()); });
      });
  return {};
}

}  // namespace reelmark::shell::plugins::dialog
