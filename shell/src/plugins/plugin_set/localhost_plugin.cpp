#include "localhost_plugin.hpp"

#include "platform/app.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::plugins {

std::expected<void, std::string> LocalhostPlugin::init(platform::App& app) {
  auto server = localhost::LocalhostServer::start(*app.context().assets, host_, port_);
  if (!server) {
    log::error("reelmark::shell::plugins::localhost", "page server on {}:{} did not start: {}",
               host_, port_, server.error());
    app.state().manage(PageServerStatus{server.error()});
    return {};
  }
  server_ = std::move(*server);
  app.state().manage(PageServerStatus{});
  return {};
}

}  // namespace reelmark::shell::plugins
