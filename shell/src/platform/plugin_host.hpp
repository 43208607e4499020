#pragma once
// The ordered plugin list: kept in registration order, initialised in that order, released in
// the reverse order (a later plugin may rely on an earlier one). Main thread only.

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plugin.hpp"

namespace reelmark::shell::platform {

class PluginHost {
 public:
  PluginHost() = default;
  PluginHost(PluginHost&&) = default;
  PluginHost& operator=(PluginHost&&) = default;
  ~PluginHost();

  void add(std::unique_ptr<Plugin> plugin);
  [[nodiscard]] std::vector<std::string_view> names() const;

  // Stops at the first failure, which names the plugin; later plugins are not initialised.
  [[nodiscard]] std::expected<void, std::string> init_all(App& app);

 private:
  std::vector<std::unique_ptr<Plugin>> plugins_;
};

}  // namespace reelmark::shell::platform
