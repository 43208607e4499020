#pragma once
// Plugin "localhost": serves the embedded page on http://<host>:<port> for the main window.
// A port that cannot be bound does not fail the build: the plugin logs it and records the failure
// as PageServerStatus, and setup refuses to open the main window (something else answers there).
//
// Threads: init runs on the main thread; the server's own threads answer requests until the
// plugin is released.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/plugin.hpp"
#include "plugins/localhost/localhost_server.hpp"

namespace reelmark::shell::plugins {

// Managed state: empty failure while the server is serving.
struct PageServerStatus {
  std::string failure;
};

class LocalhostPlugin final : public platform::Plugin {
 public:
  LocalhostPlugin(std::string host, std::uint16_t port) : host_(std::move(host)), port_(port) {}
  [[nodiscard]] std::string_view name() const override { return "localhost"; }
  [[nodiscard]] std::expected<void, std::string> init(platform::App& app) override;

 private:
  std::string host_;
  std::uint16_t port_;
  std::unique_ptr<localhost::LocalhostServer> server_;
};

}  // namespace reelmark::shell::plugins
