/*
 * Chooses the save dialog's starting folder from a map that remember() fills after a save and
 * folder_for() reads before the next one.
 */
#include "plugins/dialog/save_folders.hpp"

#include <glib.h>

#include <algorithm>
#include <cctype>

namespace reelmark::shell::plugins::dialog {
namespace {

// "Clip.MP4" and "b.mp4" both give ".mp4"; names without an extension share the empty key.
std::string kind_of(const std::filesystem::path& file_name) {
  std::string extension = file_name.extension().string();
  std::ranges::transform(extension, extension.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

}  // namespace

std::filesystem::path documents_folder() {
  if (const char* set = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS); set != nullptr) return set;
  const std::filesystem::path home = g_get_home_dir();
  std::error_code ec;
  if (std::filesystem::is_directory(home / "Documents", ec)) return home / "Documents";
  return home;
}

std::filesystem::path SaveFolders::folder_for(const std::filesystem::path& file_name) const {
  if (const auto found = last_.find(kind_of(file_name)); found != last_.end()) {
    std::error_code ec;
    // A remembered folder may have been deleted or unmounted since; the error_code overload makes
    // that a fallback to Documents, not an exception.
    if (std::filesystem::is_directory(found->second, ec)) return found->second;
  }
  return documents_folder();
}

void SaveFolders::remember(const std::filesystem::path& saved) {
  if (saved.has_parent_path()) last_.insert_or_assign(kind_of(saved), saved.parent_path());
}

}  // namespace reelmark::shell::plugins::dialog
