#include "window_state_file.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/command_args.hpp"
#include "plugins/fs/atomic_write.hpp"

namespace reelmark::shell::plugins::window_state {
namespace {

template <typename T, typename Read>
std::expected<void, std::string> read_member(const nlohmann::json& record, std::string_view name, Read read,
                                             T& into, bool required) {
  const auto found = record.find(name);
  if (found == record.end()) {
    if (required) return std::unexpected(fmt::format("missing field `{}`", name));
    return {};
  }
  auto value = read(*found);
  if (!value) return std::unexpected(fmt::format("`{}`: {}", name, value.error()));
  into = *value;
  return {};
}

std::expected<WindowStateRecord, std::string> parse_record(const nlohmann::json& json) {
  if (!json.is_object()) return std::unexpected(std::string("a record is not an object"));
  WindowStateRecord record;
  for (auto read : {read_member(json, "width", platform::read_u32, record.width, true),
                    read_member(json, "height", platform::read_u32, record.height, true),
                    read_member(json, "x", platform::read_i32, record.x, true),
                    read_member(json, "y", platform::read_i32, record.y, true)}) {
    if (!read) return std::unexpected(read.error());
  }
  record.prev_x = record.x;
  record.prev_y = record.y;
  for (auto read : {read_member(json, "prev_x", platform::read_i32, record.prev_x, false),
                    read_member(json, "prev_y", platform::read_i32, record.prev_y, false),
                    read_member(json, "maximized", platform::read_bool, record.maximized, false),
                    read_member(json, "visible", platform::read_bool, record.visible, false),
                    read_member(json, "decorated", platform::read_bool, record.decorated, false),
                    read_member(json, "fullscreen", platform::read_bool, record.fullscreen, false)}) {
    if (!read) return std::unexpected(read.error());
  }
  return record;
}

}  // namespace

std::expected<WindowStateRecords, std::string> parse_window_states(std::string_view bytes) {
  const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
  if (json.is_discarded()) return std::unexpected(std::string("it is not JSON"));
  if (!json.is_object()) return std::unexpected(std::string("it is not a JSON object"));
  WindowStateRecords records;
  for (const auto& [label, value] : json.items()) {
    auto record = parse_record(value);
    if (!record) return std::unexpected(fmt::format("the record of \"{}\": {}", label, record.error()));
    records.insert_or_assign(label, *record);
  }
  return records;
}

std::string serialize_window_states(const WindowStateRecords& records) {
  nlohmann::ordered_json file = nlohmann::ordered_json::object();
  for (const auto& [label, r] : records) {
    file[label] = {{"width", r.width},         {"height", r.height},       {"x", r.x},
                   {"y", r.y},                 {"prev_x", r.prev_x},       {"prev_y", r.prev_y},
                   {"maximized", r.maximized}, {"visible", r.visible},     {"decorated", r.decorated},
                   {"fullscreen", r.fullscreen}};
  }
  return file.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

WindowStateRecord updated_record(const WindowStateRecord* known, const WindowSnapshot& now) {
  WindowStateRecord record = known ? *known : WindowStateRecord{};
  record.x = now.x;
  record.y = now.y;
  record.maximized = now.maximized;
  record.visible = now.visible;
  record.decorated = now.decorated;
  record.fullscreen = now.fullscreen;
  if (!known || (!now.maximized && !now.fullscreen)) {
    record.width = now.width;
    record.height = now.height;
    record.prev_x = now.x;
    record.prev_y = now.y;
  }
  return record;
}

std::pair<std::int32_t, std::int32_t> restore_position(const WindowStateRecord& record) {
  if (record.maximized || record.fullscreen) return {record.prev_x, record.prev_y};
  return {record.x, record.y};
}

std::optional<std::string> WindowStateFile::load() {
  std::error_code missing;
  if (!std::filesystem::exists(path_, missing)) return std::nullopt;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return std::string("it cannot be opened");
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto records = parse_window_states(bytes);
  if (!records) return records.error();
  records_ = std::move(*records);
  return std::nullopt;
}

const WindowStateRecord* WindowStateFile::find(std::string_view label) const {
  const auto found = records_.find(label);
  return found == records_.end() ? nullptr : &found->second;
}

void WindowStateFile::put(const std::string& label, const WindowStateRecord& record) {
  auto [slot, inserted] = records_.try_emplace(label, record);
  if (!inserted) {
    if (slot->second == record) return;
    slot->second = record;
  }
  dirty_ = true;
}

std::expected<void, std::string> WindowStateFile::save() {
  if (!dirty_) return {};
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  if (error) return std::unexpected(fmt::format("cannot create {}: {}", path_.parent_path().string(), error.message()));
  if (auto written = fs::write_atomically(path_, serialize_window_states(records_)); !written) {
    return std::unexpected(written.error());
  }
  dirty_ = false;
  return {};
}

}  // namespace reelmark::shell::plugins::window_state
