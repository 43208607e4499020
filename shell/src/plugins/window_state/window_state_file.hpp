#pragma once
// The window-state file: one JSON object, window label -> the window's last geometry in physical
// pixels. The plugin reads it once at start and replaces it whole (temporary file + rename).
//
// A file that cannot be read as such records (corrupt, or written by something else) counts as
// empty and is left alone until a window has reported a geometry of its own: the plugin never
// replaces a file with nothing better than the defaults.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace reelmark::shell::plugins::window_state {

inline constexpr std::string_view kStateFileName = ".window-state.json";

struct WindowStateRecord {
  std::uint32_t width = 0;   // client area
  std::uint32_t height = 0;
  std::int32_t x = 0;        // outer position, as last seen (also while maximised)
  std::int32_t y = 0;
  std::int32_t prev_x = 0;   // outer position the last time the window was neither maximised
  std::int32_t prev_y = 0;   // nor fullscreen: where un-maximising brings it back
  bool maximized = false;
  bool visible = false;
  bool decorated = false;
  bool fullscreen = false;
  bool operator==(const WindowStateRecord&) const = default;
};

using WindowStateRecords = std::map<std::string, WindowStateRecord, std::less<>>;

// What a window shows of itself when it moves, is resized or changes state.
struct WindowSnapshot {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool maximized = false;
  bool visible = false;
  bool decorated = false;
  bool fullscreen = false;
};

// The window's record after a snapshot. While maximised or fullscreen the record keeps the size
// and place the window returns to; a window first seen so takes its current ones.
[[nodiscard]] WindowStateRecord updated_record(const WindowStateRecord* known, const WindowSnapshot& now);
// Where a restore puts the window: its place, or for a maximised or fullscreen one the place it
// returns to (so it comes back on its monitor and un-maximises to where it was).
[[nodiscard]] std::pair<std::int32_t, std::int32_t> restore_position(const WindowStateRecord& record);

// The file's records; an error names what is wrong with it.
[[nodiscard]] std::expected<WindowStateRecords, std::string> parse_window_states(std::string_view bytes);
// The file's bytes, members of each record in their fixed order.
[[nodiscard]] std::string serialize_window_states(const WindowStateRecords& records);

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
