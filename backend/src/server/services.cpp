#include "server/services.hpp"

#include <stdexcept>

#include "auth/service.hpp"
#include "auth/settings.hpp"
#include "realtime/service.hpp"
#include "rest/service.hpp"

namespace reelmark::backend::server {

struct Services::State {
  std::unique_ptr<auth::AuthService> auth;
  std::unique_ptr<rest::RestService> rest;
  std::unique_ptr<realtime::RealtimeService> realtime;
};

Services::Services(const ServiceContext& context)
    : state_(std::make_unique<State>()) {
  auto settings = auth::load_settings(context.data_dir);
  if (!settings) throw std::runtime_error("auth settings: " + settings.error());
  // Without an address of its own in the settings, the auth service names this server's.
  if (settings->external_url == auth::AuthSettings{}.external_url) settings->external_url = context.url;
  state_->auth = std::make_unique<auth::AuthService>(context.database, context.signer,
                                                     std::move(*settings));
  state_->rest = std::make_unique<rest::RestService>(context.database);
  if (auto loaded = state_->rest->reload_schema(); !loaded) {
    throw std::runtime_error("cannot read the table schema: " + loaded.error().message);
  }
  state_->realtime = std::make_unique<realtime::RealtimeService>(context.database, context.signer,
                                                                 context.conninfo);
}

Services::~Services() = default;

void Services::add_routes(http::Router& router) {
  router.add({.prefix = "/auth/v1",
              .handler = [auth = state_->auth.get()](const http::Request& request,
                                                     const db::Caller& caller) {
                return auth->handle(request, caller);
              },
              .errors = http::ErrorStyle::auth,
              // E-mail links and OAuth redirects arrive from a browser without an API key, and
              // outside applications signing their users in through us never hold our key.
              .open = {"/auth/v1/verify", "/auth/v1/callback", "/auth/v1/authorize",
                       "/auth/v1/oauth/authorize", "/auth/v1/oauth/token"}});
  router.add({.prefix = "/rest/v1",
              .handler = [rest = state_->rest.get()](const http::Request& request,
                                                     const db::Caller& caller) {
                return rest->handle(request, caller);
              }});
  router.add({.prefix = "/realtime/v1",
              .handler = [realtime = state_->realtime.get()](const http::Request& request,
                                                             const db::Caller& caller) {
                return realtime->handle(request, caller);
              },
              .body_limit = realtime::Limits{}.message_bytes,
              .upgrade = [realtime = state_->realtime.get()](http::UpgradeRequest& request) {
                return realtime->upgrade(request);
              }});
}

}  // namespace reelmark::backend::server
