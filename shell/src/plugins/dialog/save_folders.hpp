// Where the save dialog opens when the page names no folder: the folder the user last saved that
// kind of file to (kinds told apart by the file name's extension), else the Documents folder.
// Kept for the program's run. Main thread only.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace reelmark::shell::plugins::dialog {

class SaveFolders {
 public:
  [[nodiscard]] std::filesystem::path folder_for(const std::filesystem::path& file_name) const;
  void remember(const std::filesystem::path& saved);

 private:
  std::map<std::string, std::filesystem::path> last_;  // lower-case extension -> folder
};

// The user's Documents folder (the desktop's setting, else ~/Documents), or the home folder.
[[nodiscard]] std::filesystem::path documents_folder();

}  // namespace reelmark::shell::plugins::dialog
