/*
 * Converts between the state file's text and the window records. Reading parses the text while a
 * callback watches for repeated member names, then turns each label's value into a `Fields`, from
 * either the object or the array form, and `complete` checks it and fills in defaults. The first
 * problem stops the reading and is returned as text, so a caller gets all records or none. Writing
 * produces the object form, whichever form was read.
 */
#include "plugins/window_state/window_state_json.hpp"

#include <array>
#include <optional>
#include <set>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/command_args.hpp"

namespace reelmark::shell::plugins::window_state {
namespace {

using Json = nlohmann::json;

// A record while it is being read. The optionals tell a member that was absent from one given as
// 0, which is a valid position; the booleans need no such distinction because absent means false.
struct Fields {
  std::optional<std::uint32_t> width, height;
  std::optional<std::int32_t> x, y, prev_x, prev_y;
  bool maximized = false;
  bool visible = false;
  bool decorated = false;
  bool fullscreen = false;
};

// Converts one member and stores it under its name. The conversion is passed as a callable and
// runs after a name has matched, so the value of an unknown member is not examined. A failed
// conversion leaves the field as it was and puts the member's name before the reason.
std::expected<void, std::string> read_field(std::string_view name, const Json& value, Fields& fields) {
  const auto store = [name](auto read, auto& into) -> std::expected<void, std::string> {
    auto converted = read();
    if (!converted) return std::unexpected(fmt::format("`{}`: {}", name, converted.error()));
    into = *converted;
    return {};
  };
  const auto u32 = [&] { return platform::read_u32(value); };
  const auto i32 = [&] { return platform::read_i32(value); };
  const auto boolean = [&] { return platform::read_bool(value); };
  if (name == "width") return store(u32, fields.width);
  if (name == "height") return store(u32, fields.height);
  if (name == "x") return store(i32, fields.x);
  if (name == "y") return store(i32, fields.y);
  if (name == "prev_x") return store(i32, fields.prev_x);
  if (name == "prev_y") return store(i32, fields.prev_y);
  if (name == "maximized") return store(boolean, fields.maximized);
  if (name == "visible") return store(boolean, fields.visible);
  if (name == "decorated") return store(boolean, fields.decorated);
  if (name == "fullscreen") return store(boolean, fields.fullscreen);
  // An unknown name is accepted, so a file with additional members still loads.
  return {};
}

// Requires size and position, and reports the first one absent in the order width, height, x, y.
// With x = 10 and no `prev_x`, the record gets `prev_x` = 10.
std::expected<WindowStateRecord, std::string> complete(const Fields& fields) {
  if (!fields.width) return std::unexpected(std::string("missing field `width`"));
  if (!fields.height) return std::unexpected(std::string("missing field `height`"));
  if (!fields.x) return std::unexpected(std::string("missing field `x`"));
  if (!fields.y) return std::unexpected(std::string("missing field `y`"));
  return WindowStateRecord{.width = *fields.width,
                           .height = *fields.height,
                           .x = *fields.x,
                           .y = *fields.y,
                           .prev_x = fields.prev_x.value_or(*fields.x),
                           .prev_y = fields.prev_y.value_or(*fields.y),
                           .maximized = fields.maximized,
                           .visible = fields.visible,
                           .decorated = fields.decorated,
                           .fullscreen = fields.fullscreen};
}

// Maps an element's index to its member name. The positions are part of the file format, so
// reordering the names would change the meaning of existing arrays.
constexpr std::array<std::string_view, 6> array_order = {"width", "height",    "x",
                                                         "y",     "maximized", "fullscreen"};

std::expected<WindowStateRecord, std::string> parse_record(const Json& record) {
  Fields fields;
  if (record.is_object()) {
    for (const auto& [name, value] : record.items()) {
      if (auto read = read_field(name, value, fields); !read) return std::unexpected(read.error());
    }
    return complete(fields);
  }
  if (record.is_array()) {
    // The upper limit equals the size of `array_order` and keeps the index below inside it; the
    // two have to change together. The lower limit covers the four required members. [800, 600,
    // 10, 20, true] gives width 800, height 600, x 10, y 20 and maximized; the previous position
    // becomes 10, 20 and the other flags stay false.
    if (record.size() < 4 || record.size() > 6) {
      return std::unexpected(fmt::format("invalid length {}, expected 4 to 6 elements", record.size()));
    }
    for (std::size_t i = 0; i < record.size(); ++i) {
      if (auto read = read_field(array_order[i], record[i], fields); !read)
        return std::unexpected(read.error());
    }
    return complete(fields);
  }
  return std::unexpected(
      fmt::format("invalid type: {}, expected a window state", platform::describe_json(record)));
}

// Repeated member names inside a record are lost once the text is a JSON value, so the parser
// reports them while it reads. A record starts one level below the file's object (depth 1), and
// its members' names come one level further down (depth 2).
class RepeatedMembers {
 public:
  // For {"main": {"x": 1, "x": 2}} the record's start at depth 1 opens an empty set, the first "x"
  // goes in, and the second fails to insert and is remembered. A fresh set for each record lets
  // two windows use the same names. With several repeats, the last one found is reported.
  bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start && depth == 1) record_keys_.emplace_back();
    if (event == Json::parse_event_t::key && depth == 2 && !record_keys_.empty()) {
      if (!record_keys_.back().insert(parsed.get<std::string>()).second)
        repeated_ = parsed.get<std::string>();
    }
    // Returning false would make the parser discard the value; this callback observes without
    // filtering.
    return true;
  }
  [[nodiscard]] const std::optional<std::string>& repeated() const { return repeated_; }

 private:
  std::vector<std::set<std::string>> record_keys_;
  std::optional<std::string> repeated_;
};

}  // namespace

std::expected<WindowStateRecords, std::string> parse_window_states(std::string_view bytes) {
  // Passed to the parser through `std::ref`, because the parser stores its callback by value and
  // the findings would otherwise end up in a copy.
  RepeatedMembers repeated;
  Json file;
  try {
    // Strict: only whitespace may follow the top-level value.
    file = Json::parse(bytes, std::ref(repeated), true, false);
  } catch (const Json::exception& error) {
    // Parse errors, and numbers too large for a double (1E551), which the reader throws apart.
    return std::unexpected(std::string(error.what()));
  }
  // Checked after the parse, so a syntax error takes precedence over a repeated member.
  if (repeated.repeated()) return std::unexpected(fmt::format("duplicate field `{}`", *repeated.repeated()));
  if (!file.is_object()) {
    return std::unexpected(
        fmt::format("invalid type: {}, expected a map of window states", platform::describe_json(file)));
  }
  WindowStateRecords records;
  for (const auto& [label, value] : file.items()) {
    auto record = parse_record(value);
    // The label goes in front of the member's own message, so the error names both the window and
    // the field.
    if (!record) return std::unexpected(fmt::format("window \"{}\": {}", label, record.error()));
    records.insert_or_assign(label, *record);
  }
  return records;
}

std::string serialize_window_states(const WindowStateRecords& records) {
  // The ordered type keeps members in insertion order, where the plain one would sort them by
  // name. Starting from an explicit object matters when there are no records: the text is then {}
  // and not null, which the reader refuses.
  nlohmann::ordered_json file = nlohmann::ordered_json::object();
  for (const auto& [label, r] : records) {
    file[label] = {{"width", r.width},
                   {"height", r.height},
                   {"x", r.x},
                   {"y", r.y},
                   {"prev_x", r.prev_x},
                   {"prev_y", r.prev_y},
                   {"maximized", r.maximized},
                   {"visible", r.visible},
                   {"decorated", r.decorated},
                   {"fullscreen", r.fullscreen}};
  }
  // Writes compact text without indentation. Invalid UTF-8 in a label is replaced by the Unicode
  // replacement character; the default handler would throw instead.
  return file.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace reelmark::shell::plugins::window_state
