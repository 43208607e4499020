#pragma once
// The WebKit web context a window's view runs in: website data (persistent, ephemeral or in a
// folder of its own), the network proxy, the memory limit of its page processes and, for the
// application's shared context, automation. Main thread only.

#include <webkit2/webkit2.h>

#include <optional>
#include <string>

#include "platform/gobject_ptr.hpp"
#include "platform/window_settings.hpp"

namespace reelmark::shell::platform {

struct WebContextOptions {
  bool ephemeral = false;
  std::optional<std::string> proxy_url;
  std::optional<std::string> data_directory;

  bool operator==(const WebContextOptions&) const = default;
};

[[nodiscard]] WebContextOptions web_context_options(const WindowSettings& settings);

[[nodiscard]] GObjectPtr<WebKitWebContext> make_web_context(const WebContextOptions& options);

}  // namespace reelmark::shell::platform
