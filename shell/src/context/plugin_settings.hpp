// Per-plugin settings: plugin name -> one JSON value, handed to each plugin when it is registered.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace reelmark::shell::context {

class PluginSettings {
 public:
  PluginSettings();
  PluginSettings(const PluginSettings& other);
  PluginSettings(PluginSettings&&) noexcept;
  PluginSettings& operator=(const PluginSettings& other);
  PluginSettings& operator=(PluginSettings&&) noexcept;
  ~PluginSettings();

  // Sets the plugin's value; a plugin inserted twice keeps the later value.
  void insert(std::string plugin, nlohmann::json value);

  // The plugin's value, or null when the plugin has no entry.
  [[nodiscard]] const nlohmann::json* find(std::string_view plugin) const;

  // Plugin names in byte order.
  [[nodiscard]] std::vector<std::string> plugins() const;

 private:
  struct Table;
  std::unique_ptr<Table> table_;
};

}  // namespace reelmark::shell::context
