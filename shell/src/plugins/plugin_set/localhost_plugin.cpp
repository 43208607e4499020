#include "plugins/plugin_set/localhost_plugin.hpp"

#include "platform/app.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::plugins {

std::expected<void, std::string> LocalhostPlugin::init(platform::App& app) {
  // The policy that the page's own build wrote guards the page: an injected script must not reach
  // the shell's commands, and the page may reach exactly the services it was built for.
  localhost::ServerOptions options;
  if (const auto policy = app.context().assets->page_policy())
    options.content_security_policy = std::string(*policy);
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
