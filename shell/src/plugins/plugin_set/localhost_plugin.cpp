#include "plugins/plugin_set/localhost_plugin.hpp"

#include "platform/app.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::plugins {

std::expected<void, std::string> LocalhostPlugin::init(platform::App& app) {
  // The configured policy guards the page: an injected script must not reach the shell's commands.
  localhost::ServerOptions options;
  options.content_security_policy = app.context().config.app.security.content_security_policy;
  auto server = localhost::LocalhostServer::start(*app.context().assets, host_, port_, options);
  if (!server) {
    log::error("reelmark::shell::plugins::localhost", "page server on {}:{} did not start: {}", host_, port_,
               server.error());
    app.state().manage(PageServerStatus{server.error()});
    return {};
  }
  server_ = std::move(*server);
  app.state().manage(PageServerStatus{});
  return {};
}

}  // namespace reelmark::shell::plugins
