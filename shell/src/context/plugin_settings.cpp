/*
 * Keeps the settings in a map behind a pointer, so that the header needs only the forward
 * declaration of the JSON type. Each object owns its table alone: copying duplicates every entry,
 * moving hands the table over.
 */
#include "context/plugin_settings.hpp"

#include <map>
#include <utility>

#include <nlohmann/json.hpp>

namespace reelmark::shell::context {

// std::less<std::string> orders keys by their bytes, as nlohmann::json orders object members.
struct PluginSettings::Table {
  std::map<std::string, nlohmann::json, std::less<>> entries;
};

PluginSettings::PluginSettings() : table_(std::make_unique<Table>()) {}
PluginSettings::PluginSettings(const PluginSettings& other)
    : table_(std::make_unique<Table>(*other.table_)) {}
// A moved-from object holds no table; assign to it before it is read, copied or inserted into.
PluginSettings::PluginSettings(PluginSettings&&) noexcept = default;
PluginSettings& PluginSettings::operator=(const PluginSettings& other) {
  if (this != &other) {
    // The new table is complete before the old one is released, so a copy that throws leaves this
    // object unchanged.
    table_ = std::make_unique<Table>(*other.table_);
  }
  return *this;
}
PluginSettings& PluginSettings::operator=(PluginSettings&&) noexcept = default;
PluginSettings::~PluginSettings() = default;

void PluginSettings::insert(std::string plugin, nlohmann::json value) {
  table_->entries.insert_or_assign(std::move(plugin), std::move(value));
}

const nlohmann::json* PluginSettings::find(std::string_view plugin) const {
  const auto entry = table_->entries.find(plugin);
  return entry == table_->entries.end() ? nullptr : &entry->second;
}

std::vector<std::string> PluginSettings::plugins() const {
  std::vector<std::string> names;
  names.reserve(table_->entries.size());
  for (const auto& entry : table_->entries) {
    names.push_back(entry.first);
  }
  return names;
}

}  // namespace reelmark::shell::context
