#pragma once
// The window-state file's text: one JSON object, window label -> record. The one reader and
// writer of the format; the plugin and the main window's placement both read through here.
//
// A record is an object or an array:
//   {"width", "height", "x", "y", "prev_x"?, "prev_y"?, "maximized"?, "visible"?, "decorated"?,
//    "fullscreen"?}  sizes u32, positions i32, the rest booleans; prev_x/prev_y default to x/y,
//                    the booleans to false; other members are skipped, but a member given twice
//                    refuses the record;
//   [width, height, x, y, maximized?, fullscreen?]  four to six elements in that order.
// Only whitespace may follow the object. A label given twice counts with its later record. Any
// invalid part refuses the whole file.

#include <expected>
#include <string>
#include <string_view>

#include "plugins/window_state/window_state_record.hpp"

namespace reelmark::shell::plugins::window_state {

// The file's records; an error names what is wrong with it.
[[nodiscard]] std::expected<WindowStateRecords, std::string> parse_window_states(std::string_view bytes);
// The file's bytes: every record an object, its members in their fixed order.
[[nodiscard]] std::string serialize_window_states(const WindowStateRecords& records);

}  // namespace reelmark::shell::plugins::window_state
