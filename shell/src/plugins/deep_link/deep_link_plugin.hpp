// Plugin "deep-link": "plugin:deep-link|get_current" answers the URLs of the configured schemes
// that the program was started with, or null when there are none. The URLs of a later launch
// reach the page as the event `kNewUrlEvent`, sent by the second-instance hand-off.
//
// Threads: init and the command on the main thread; the URLs are fixed at init.
#pragma once

#include <string>
#include <vector>

#include "platform/plugin.hpp"

namespace reelmark::shell::plugins::deep_link {

class DeepLinkPlugin final : public platform::Plugin {
 public:
  [[nodiscard]] std::string_view name() const override { return "deep-link"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;
};

}  // namespace reelmark::shell::plugins::deep_link
