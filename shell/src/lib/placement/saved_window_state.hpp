#pragma once
// The shell's view of the window-state file: for each window label, the saved client-area size,
// outer position and whether the window was maximised or fullscreen (physical pixels).
//
// A record is an object (`width`, `height`, `x`, `y` required; `maximized`, `fullscreen` false
// when absent; other members skipped; a member given twice refuses the record) or an array of
// four to six elements in that order. Any invalid part makes the whole file invalid.

#include <cstdint>
#include <expected>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace reelmark::shell::placement {

struct SavedWindowState {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool maximized = false;
  bool fullscreen = false;
  bool operator==(const SavedWindowState&) const = default;
};

using SavedWindowStates = std::map<std::string, SavedWindowState, std::less<>>;

// One record in either form. Member names are not checked for repeats here: JSON values have
// already merged them (read_saved_window_states checks the file's text for that).
[[nodiscard]] std::expected<SavedWindowState, std::string> saved_window_state_from_json(const nlohmann::json& record);

// The whole file; a label given twice counts with its later record.
[[nodiscard]] std::expected<SavedWindowStates, std::string> read_saved_window_states(std::string_view bytes);

}  // namespace reelmark::shell::placement
