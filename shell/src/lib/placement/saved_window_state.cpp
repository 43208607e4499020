/*
 * Turns the window-state text into a map of records by label, giving up at the first error.
 * read_saved_window_states parses the JSON with a callback that notes repeated member names, then
 * converts the records one by one through saved_window_state_from_json. Object and array records
 * share read_field, which fills a Fields value in whatever order the members arrive. complete then
 * checks that the required ones are present and produces the final record.
 */
#include "saved_window_state.hpp"

#include <array>
#include <optional>
#include <set>
#include <vector>

#include <fmt/core.h>

#include "platform/command_args.hpp"

namespace reelmark::shell::placement {
namespace {

using Json = nlohmann::json;

// The optionals tell an absent field from a stored zero, which is a legal position. The two flags
// need no such mark because absent and false mean the same.
struct Fields {
  std::optional<std::uint32_t> width, height;
  std::optional<std::int32_t> x, y;
  bool maximized = false;
  bool fullscreen = false;
};

// `store` runs the reader, puts the field's name in front of its error and writes the target only
// on success. A name that matches nothing falls through to the final success, which is how other
// members are skipped.
std::expected<void, std::string> read_field(std::string_view name, const Json& value, Fields& fields) {
  const auto store = [name](auto read, auto& into) -> std::expected<void, std::string> {
    auto converted = read();
    if (!converted) return std::unexpected(fmt::format("`{}`: {}", name, converted.error()));
    into = *converted;
    return {};
  };
  if (name == "width") return store([&] { return platform::read_u32(value); }, fields.width);
  if (name == "height") return store([&] { return platform::read_u32(value); }, fields.height);
  if (name == "x") return store([&] { return platform::read_i32(value); }, fields.x);
  if (name == "y") return store([&] { return platform::read_i32(value); }, fields.y);
  if (name == "maximized") return store([&] { return platform::read_bool(value); }, fields.maximized);
  if (name == "fullscreen") return store([&] { return platform::read_bool(value); }, fields.fullscreen);
  return {};
}

// The fixed order of these checks decides which name is reported when several are missing,
// whatever order the file used.
std::expected<SavedWindowState, std::string> complete(const Fields& fields) {
  if (!fields.width) return std::unexpected(std::string("missing field `width`"));
  if (!fields.height) return std::unexpected(std::string("missing field `height`"));
  if (!fields.x) return std::unexpected(std::string("missing field `x`"));
  if (!fields.y) return std::unexpected(std::string("missing field `y`"));
  return SavedWindowState{*fields.width, *fields.height, *fields.x, *fields.y, fields.maximized, fields.fullscreen};
}

// Element i of an array record is read as the field named at i, so this order is part of the file
// format and must not be rearranged.
constexpr std::array<std::string_view, 6> array_order = {"width", "height", "x", "y", "maximized", "fullscreen"};

// Repeated member names inside a record are lost once the text is a JSON value, so the parser
// reports them while it reads. A record starts one level below the file's object (depth 1), and
// its members' names come one level further down (depth 2).
class RepeatedMembers {
 public:
  bool operator()(int depth, Json::parse_event_t event, Json& parsed) {
    // A fresh set for each record means that the same name in two records is no repeat.
    if (event == Json::parse_event_t::object_start && depth == 1) record_keys_.emplace_back();
    if (event == Json::parse_event_t::key && depth == 2 && !record_keys_.empty()) {
      // insert reports false in `second` when the name is already in the set. A later repeat
      // overwrites an earlier one, so the last one found is reported.
      if (!record_keys_.back().insert(parsed.get<std::string>()).second) repeated_ = parsed.get<std::string>();
    }
    // Returning true keeps the parsed value; false would make the parser discard it.
    return true;
  }
  [[nodiscard]] const std::optional<std::string>& repeated() const { return repeated_; }

 private:
  std::vector<std::set<std::string>> record_keys_;
  std::optional<std::string> repeated_;
};

}  // namespace

std::expected<SavedWindowState, std::string> saved_window_state_from_json(const Json& record) {
  Fields fields;
  if (record.is_object()) {
    for (const auto& [name, value] : record.items()) {
      if (auto read = read_field(name, value, fields); !read) return std::unexpected(read.error());
    }
    return complete(fields);
  }
  if (record.is_array()) {
    // This check also bounds the loop below: the index reaches 5 at most, the last entry of
    // array_order.
    if (record.size() < 4 || record.size() > 6) {
      return std::unexpected(fmt::format("invalid length {}, expected 4 to 6 elements", record.size()));
    }
    // [1280, 720, 40, 30, true] gives width 1280, height 720, x 40, y 30 and maximized true, with
    // fullscreen left false.
    for (std::size_t i = 0; i < record.size(); ++i) {
      if (auto read = read_field(array_order[i], record[i], fields); !read) return std::unexpected(read.error());
    }
    return complete(fields);
  }
  return std::unexpected(fmt::format("invalid type: {}, expected a window state", platform::describe_json(record)));
}

std::expected<SavedWindowStates, std::string> read_saved_window_states(std::string_view bytes) {
  // Handed to the parser through std::ref, because the parser takes its callback by value and a
  // copy would keep its findings to itself.
  RepeatedMembers repeated;
  Json file;
  try {
    // Strict: only whitespace may follow the top-level value.
    file = Json::parse(bytes, std::ref(repeated), true, false);
  } catch (const Json::parse_error& error) {
    return std::unexpected(std::string(error.what()));
  }
  // Checked only after a successful parse, so a syntax error is reported ahead of a repeated name.
  if (repeated.repeated()) return std::unexpected(fmt::format("duplicate field `{}`", *repeated.repeated()));
  if (!file.is_object()) {
    return std::unexpected(fmt::format("invalid type: {}, expected a map of window states", platform::describe_json(file)));
  }
  SavedWindowStates states;
  for (const auto& [label, record] : file.items()) {
    auto state = saved_window_state_from_json(record);
    if (!state) return std::unexpected(fmt::format("window \"{}\": {}", label, state.error()));
    states.insert_or_assign(label, *state);
  }
  return states;
}

}  // namespace reelmark::shell::placement
