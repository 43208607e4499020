#include "server/services.hpp"

#include <stdexcept>

#ifdef REELMARK_BACKEND_WITH_AUTH
#include "auth/service.hpp"
#include "auth/settings.hpp"
#endif
#ifdef REELMARK_BACKEND_WITH_REST
#include "rest/service.hpp"
#endif

namespace reelmark::backend::server {

struct Services::State {
#ifdef REELMARK_BACKEND_WITH_AUTH
  std::unique_ptr<auth::AuthService> auth;
#endif
#ifdef REELMARK_BACKEND_WITH_REST
  std::unique_ptr<rest::RestService> rest;
#endif
};

Services::Services([[maybe_unused]] const ServiceContext& context)
    : state_(std::make_unique<State>()) {
#ifdef REELMARK_BACKEND_WITH_AUTH
  auto settings = auth::load_settings(context.data_dir);
  if (!settings) throw std::runtime_error("auth settings: " + settings.error());
  // Without an address of its own in the settings, the auth service names this server's.
  if (settings->external_url == auth::AuthSettings{}.external_url) settings->external_url = context.url;
  state_->auth = std::make_unique<auth::AuthService>(context.database, context.signer,
                                                     std::move(*settings));
#endif
#ifdef REELMARK_BACKEND_WITH_REST
  state_->rest = std::make_unique<rest::RestService>(context.database);
  if (auto loaded = state_->rest->reload_schema(); !loaded) {
    throw std::runtime_error("cannot read the table schema: " + loaded.error().message);
  }
#endif
}

Services::~Services() = default;

void Services::add_routes([[maybe_unused]] http::Router& router) {
#ifdef REELMARK_BACKEND_WITH_AUTH
  router.add({.prefix = "/auth/v1",
              .handler = [auth = state_->auth.get()](const http::Request& request,
                                                     const db::Caller& caller) {
                return auth->handle(request, caller);
              },
              .errors = http::ErrorStyle::auth});
#endif
#ifdef REELMARK_BACKEND_WITH_REST
  router.add({.prefix = "/rest/v1",
              .handler = [rest = state_->rest.get()](const http::Request& request,
                                                     const db::Caller& caller) {
                return rest->handle(request, caller);
              }});
#endif
}

}  // namespace reelmark::backend::server
