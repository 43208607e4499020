#pragma once
// The window-state file (its format: window_state_json.hpp): window label -> the window's last
// geometry. The plugin reads it once at start and replaces it whole (temporary file + rename).
//
// A file that cannot be read as such records (corrupt, or written by something else) counts as
// empty and is left alone until a window has reported a geometry of its own: the plugin never
// replaces a file with nothing better than the defaults.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "plugins/window_state/window_state_json.hpp"

namespace reelmark::shell::plugins::window_state {

inline constexpr std::string_view kStateFileName = ".window-state.json";

class WindowStateFile {
 public:
  explicit WindowStateFile(std::filesystem::path path) : path_(std::move(path)) {}

  // Reads the file; a missing file is empty. Returns why the content was refused, if it was.
  std::optional<std::string> load();
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  [[nodiscard]] const WindowStateRecord* find(std::string_view label) const;
  // A geometry a window reported; from now on the file may be written.
  void put(const std::string& label, const WindowStateRecord& record);
  // Writes the records when something was put since the last save.
  [[nodiscard]] std::expected<void, std::string> save();

 private:
  std::filesystem::path path_;
  WindowStateRecords records_;
  bool dirty_ = false;
};

}  // namespace reelmark::shell::plugins::window_state
