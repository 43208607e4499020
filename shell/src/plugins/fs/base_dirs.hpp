// The folders that the file-system scope's variables name ($APPDATA, $HOME, …) on this system.
//
// Their XDG forms: $APPCONFIG `$XDG_CONFIG_HOME/<id>`, $APPDATA and $APPLOCALDATA
// `$XDG_DATA_HOME/<id>`, $APPCACHE `$XDG_CACHE_HOME/<id>`, $APPLOG the shell log's folder
// `$XDG_STATE_HOME/<id>/logs`; $CONFIG, $DATA, $LOCALDATA, $CACHE the XDG base folders; $DESKTOP,
// $DOCUMENT, $DOWNLOAD, $PICTURE, $AUDIO, $VIDEO, $TEMPLATE, $PUBLIC the xdg-user-dirs folders;
// $HOME, $RUNTIME (`$XDG_RUNTIME_DIR`), $TEMP, $FONT (`$XDG_DATA_HOME/fonts`), $EXE
// (`~/.local/bin`), $RESOURCE (the program's own folder). $LOG names no folder.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace reelmark::shell::plugins::fs {

class BaseDirs {
 public:
  // Variable name with its "$" -> absolute folder.
  explicit BaseDirs(std::map<std::string, std::filesystem::path, std::less<>> folders)
      : folders_(std::move(folders)) {}

  // Reads the environment and the user-dirs configuration of the running user.
  [[nodiscard]] static BaseDirs from_environment(std::string_view app_identifier);

  [[nodiscard]] std::optional<std::filesystem::path> folder(std::string_view variable) const;
  [[nodiscard]] const auto& folders() const { return folders_; }

 private:
  std::map<std::string, std::filesystem::path, std::less<>> folders_;
};

}  // namespace reelmark::shell::plugins::fs
