/*
 * Builds the table from scope variables to folders once, from the environment, GLib's user-dirs
 * lookup and the program's own location; folder() then just looks names up. A variable whose
 * folder can't be determined is left out of the table rather than mapped to an empty path, so
 * callers have to handle an absent result.
 */
#include "plugins/fs/base_dirs.hpp"

#include <glib.h>

#include <cstdlib>
#include <system_error>

namespace reelmark::shell::plugins::fs {
namespace {

namespace stdfs = std::filesystem;

// Unset, empty and relative values all give the fallback, as the XDG base directory specification
// asks. XDG_DATA_HOME="data" therefore still yields ~/.local/share.
stdfs::path env_or(const char* name, const stdfs::path& fallback) {
  const char* value = std::getenv(name);
  if (value != nullptr && *value == '/') return value;
  return fallback;
}

}  // namespace

BaseDirs BaseDirs::from_environment(std::string_view app_identifier) {
  // Comes first because the fallbacks below and the user-dirs comparison are built on it.
  const stdfs::path home = env_or("HOME", g_get_home_dir());
  const stdfs::path config = env_or("XDG_CONFIG_HOME", home / ".config");
  const stdfs::path data = env_or("XDG_DATA_HOME", home / ".local/share");
  const stdfs::path cache = env_or("XDG_CACHE_HOME", home / ".cache");
  const stdfs::path state = env_or("XDG_STATE_HOME", home / ".local/state");
  const std::string id(app_identifier);

  // With the identifier "demo", home /home/ana and no XDG variables set, $APPCONFIG is
  // /home/ana/.config/demo and $APPLOG is /home/ana/.local/state/demo/logs.
  std::map<std::string, stdfs::path, std::less<>> folders{{"$APPCONFIG", config / id},
                                                          {"$APPDATA", data / id},
                                                          {"$APPLOCALDATA", data / id},
                                                          {"$APPCACHE", cache / id},
                                                          {"$APPLOG", state / id / "logs"},
                                                          {"$CONFIG", config},
                                                          {"$DATA", data},
                                                          {"$LOCALDATA", data},
                                                          {"$CACHE", cache},
                                                          {"$HOME", home},
                                                          {"$FONT", data / "fonts"},
                                                          {"$EXE", home / ".local/bin"},
                                                          {"$TEMP", stdfs::temp_directory_path()}};
  // The runtime folder has no conventional fallback under the home folder, so without an absolute
  // value $RUNTIME stays undefined.
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime == '/') {
    folders.emplace("$RUNTIME", runtime);
  }
  std::error_code error;
  // The link names the running executable, so the result doesn't depend on the working directory
  // or on how the program was started. If it can't be read, $RESOURCE is left out.
  if (const auto exe = stdfs::read_symlink("/proc/self/exe", error); !error) {
    folders.emplace("$RESOURCE", exe.parent_path());
  }
  // xdg-user-dirs answers the home folder itself for a folder the user has not configured;
  // such a variable names no folder of its own.
  const std::pair<const char*, GUserDirectory> user_dirs[] = {
      {"$DESKTOP", G_USER_DIRECTORY_DESKTOP},    {"$DOCUMENT", G_USER_DIRECTORY_DOCUMENTS},
      {"$DOWNLOAD", G_USER_DIRECTORY_DOWNLOAD},  {"$PICTURE", G_USER_DIRECTORY_PICTURES},
      {"$AUDIO", G_USER_DIRECTORY_MUSIC},        {"$VIDEO", G_USER_DIRECTORY_VIDEOS},
      {"$TEMPLATE", G_USER_DIRECTORY_TEMPLATES}, {"$PUBLIC", G_USER_DIRECTORY_PUBLIC_SHARE}};
  for (const auto& [variable, directory] : user_dirs) {
    const char* folder = g_get_user_special_dir(directory);
    // GLib may also answer null for a folder. If $DESKTOP resolved to /home/ana itself, a pattern
    // meant for the desktop would cover the whole home folder.
    if (folder != nullptr && stdfs::path(folder) != home) folders.emplace(variable, folder);
  }
  return BaseDirs(std::move(folders));
}

// The variable is passed with its "$": "$HOME" is found, "HOME" is not. The map's std::less<> lets
// a string_view be looked up without building a string.
std::optional<std::filesystem::path> BaseDirs::folder(std::string_view variable) const {
  const auto found = folders_.find(variable);
  if (found == folders_.end()) return std::nullopt;
  return found->second;
}

}  // namespace reelmark::shell::plugins::fs
