#pragma once
// A plugin of the application: named, initialised once while the application is built, in the
// order it was registered. Its settings are the context's entry under its name
// (App::plugin_settings). init runs on the main thread; what a plugin starts afterwards (threads,
// servers) is its own to own and stop in its destructor.

#include <expected>
#include <string>
#include <string_view>

namespace reelmark::shell::platform {

class App;

class Plugin {
 public:
  virtual ~Plugin() = default;
  [[nodiscard]] virtual std::string_view name() const = 0;
  // An error fails the build of the application.
  [[nodiscard]] virtual std::expected<void, std::string> init(App& app) = 0;
};

}  // namespace reelmark::shell::platform
