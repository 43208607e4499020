/*
 * Keeps the window records in memory between a load and later saves. `put` marks them dirty when
 * something changed, and `save` writes the whole set when that mark is present, so a run without
 * changes leaves the file untouched.
 */
#include "plugins/window_state/window_state_file.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include <fmt/core.h>

#include "plugins/fs/atomic_write.hpp"

namespace reelmark::shell::plugins::window_state {

std::optional<std::string> WindowStateFile::load() {
  std::error_code missing;
  // The error-code form does not throw; a path that cannot be examined counts as missing.
  if (!std::filesystem::exists(path_, missing)) return std::nullopt;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return std::string("it cannot be opened");
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto records = parse_window_states(bytes);
  if (!records) return records.error();
  // Reached after the whole file parsed, so a refused file leaves `records_` as it was.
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
    // An identical geometry does not set the mark, which spares a write.
    if (slot->second == record) return;
    slot->second = record;
  }
  dirty_ = true;
}

std::expected<void, std::string> WindowStateFile::save() {
  if (!dirty_) return {};
  std::error_code error;
  std::filesystem::create_directories(path_.parent_path(), error);
  if (error)
    return std::unexpected(
        fmt::format("cannot create {}: {}", path_.parent_path().string(), error.message()));
  if (auto written = fs::write_atomically(path_, serialize_window_states(records_)); !written) {
    return std::unexpected(written.error());
  }
  // Cleared after a successful write; a failed one keeps the mark, so the next save tries again.
  dirty_ = false;
  return {};
}

}  // namespace reelmark::shell::plugins::window_state
