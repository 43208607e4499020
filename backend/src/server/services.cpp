#include "server/services.hpp"

#include <cstdlib>
#include <future>
#include <stdexcept>

#include "auth/service.hpp"
#include "auth/settings.hpp"
#include "fonts/service.hpp"
#include "functions/service.hpp"
#include "realtime/listener.hpp"
#include "realtime/service.hpp"
#include "rest/service.hpp"
#include "server/ended_sessions_feed.hpp"
#include "server/notification_mail.hpp"
#include "server/workspace_purge.hpp"
#include "storage/service.hpp"

namespace reelmark::backend::server {

struct Services::State {
  std::unique_ptr<EndedSessionsFeed> ended_sessions;
  std::unique_ptr<auth::AuthService> auth;
  std::unique_ptr<rest::RestService> rest;
  std::unique_ptr<realtime::RealtimeService> realtime;
  std::unique_ptr<storage::StorageService> storage;
  // Hears the versions whose object rows a committed transaction deleted (a deleted project's
  // files among them) and has storage remove their bytes at once; declared after storage, so it
  // stops first.
  std::unique_ptr<realtime::Listener> storage_released;
  // Server functions send their mail through the same outbox and SMTP server as auth.
  std::unique_ptr<auth::Mailer> mailer;
  std::unique_ptr<functions::FunctionsService> functions;
  std::unique_ptr<WorkspacePurge> workspace_purge;
  std::unique_ptr<NotificationMail> notification_mail;
  std::unique_ptr<fonts::FontService> fonts;
};

namespace {
// The largest object an upload may carry where a bucket sets no limit of its own; a
// multipart body may be this much larger for its field headers.
constexpr std::size_t storage_upload_limit = 50 * 1024 * 1024;
constexpr std::size_t multipart_overhead = 64 * 1024;
constexpr std::string_view storage_released_channel = "storage_released";
constexpr auto listen_wait = std::chrono::seconds(30);

// Listens for released object versions ("<bucket>/<version>") and hands each to storage.
std::unique_ptr<realtime::Listener> listen_for_released_versions(const std::string& conninfo,
                                                                 const storage::StorageService& storage) {
  auto listener = std::make_unique<realtime::Listener>(
      conninfo, std::vector<std::string>{std::string(storage_released_channel)},
      [&storage](std::string_view, std::string_view payload) {
        const auto slash = payload.rfind('/');
        if (slash == std::string_view::npos) return;
        storage.release(std::string(payload.substr(0, slash)), std::string(payload.substr(slash + 1)));
      },
      nullptr, "storage");
  if (!listener->wait_until_listening(listen_wait)) {
    throw std::runtime_error("storage: the database did not accept the listening connection");
  }
  return listener;
}

// A deployment setting from the environment; unset reads as empty.
std::string environment_or_empty(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}
// The maps service and its per-user limit (requests a minute, 60 unless set).
functions::MapsSettings maps_settings() {
  functions::MapsSettings maps{.upstream_url = environment_or_empty("REELMARK_MAPS_URL"),
                               .api_key = environment_or_empty("REELMARK_MAPS_KEY")};
  if (const auto limit = environment_or_empty("REELMARK_MAPS_RATE_LIMIT"); !limit.empty()) {
    try {
      maps.requests_per_minute = std::stoul(limit);
    } catch (const std::exception&) {
      throw std::runtime_error("REELMARK_MAPS_RATE_LIMIT must be a number of requests a minute, not \"" +
                               limit + "\"");
    }
  }
  return maps;
}
}  // namespace

Services::Services(const ServiceContext& context) : state_(std::make_unique<State>()) {
  // Reading the table schema is the longest step of a start where the catalog changed since the
  // last one; it runs on a connection of its own while the other services start, and the server
  // takes no request before it is done.
  state_->rest = std::make_unique<rest::RestService>(context.database);
  auto schema =
      std::async(std::launch::async, [rest = state_->rest.get(), file = context.data_dir / "schema_cache"] {
        return rest->load_schema_at_start(file);
      });
  auto settings = auth::load_settings(context.data_dir);
  if (!settings) throw std::runtime_error("auth settings: " + settings.error());
  // Without an address of its own in the settings, the auth service names this server's.
  if (settings->external_url == auth::AuthSettings{}.external_url) settings->external_url = context.url;
  state_->mailer = std::make_unique<auth::Mailer>(settings->outbox, settings->smtp);
  state_->notification_mail =
      std::make_unique<NotificationMail>(context.database, *state_->mailer, settings->mail_from,
                                         settings->site_url, context.conninfo, std::chrono::minutes(1));
  // The backend's own tests switch on functions that exist only for them.
  const char* test_functions = std::getenv("REELMARK_TEST_FUNCTIONS");
  state_->functions = std::make_unique<functions::FunctionsService>(
      context.database, *state_->mailer, context.signer,
      functions::FunctionsSettings{
          .mail_from = settings->mail_from,
          .site_url = settings->site_url,
          .test_functions = test_functions != nullptr && std::string_view(test_functions) == "1",
          .pdf = {.renderer = {}, .fonts_dir = context.fonts_dir, .storage_root = context.storage_dir},
          .brief_model = {.url = environment_or_empty("REELMARK_BRIEF_MODEL_URL"),
                          .api_key = environment_or_empty("REELMARK_BRIEF_MODEL_KEY")},
          .maps = maps_settings(),
          .import_model = {.url = environment_or_empty("REELMARK_IMPORT_MODEL_URL"),
                           .api_key = environment_or_empty("REELMARK_IMPORT_MODEL_KEY")},
          .profile_pictures = {.instagram_url = environment_or_empty("REELMARK_PROFILE_PICTURE_URL")},
          // The auth service is made below and lives as long as the functions; a reset goes
          // through its own recovery endpoint, so it mails and limits like any other.
          .admin = {.password_recovery =
                        [state = state_.get()](const std::string& address) {
                          http::Request recover{.method = "POST",
                                                .path = "/auth/v1/recover",
                                                .query = {},
                                                .headers = {{"Content-Type", "application/json"}},
                                                .body = nlohmann::json{{"email", address}}.dump()};
                          return state->auth->handle(recover, db::Caller{.role = "anon"});
                        }},
          .gear_embed_model = {.url = environment_or_empty("REELMARK_GEAR_EMBED_MODEL_URL"),
                               .api_key = environment_or_empty("REELMARK_GEAR_EMBED_MODEL_KEY")},
          .markup_model = {.url = environment_or_empty("REELMARK_MARKUP_MODEL_URL"),
                           .api_key = environment_or_empty("REELMARK_MARKUP_MODEL_KEY")}});
  // Every access token lives as long as the auth service says, so an ended session is
  // remembered that long.
  state_->ended_sessions = std::make_unique<EndedSessionsFeed>(context.database, context.ended_sessions,
                                                               context.conninfo, settings->jwt_expiry);
  state_->auth = std::make_unique<auth::AuthService>(context.database, context.signer, context.ended_sessions,
                                                     std::move(*settings));
  state_->realtime = std::make_unique<realtime::RealtimeService>(context.database, context.signer,
                                                                 context.ended_sessions, context.conninfo);
  state_->storage = std::make_unique<storage::StorageService>(
      context.database, context.signer, storage::StorageSettings{context.storage_dir, storage_upload_limit});
  state_->storage_released = listen_for_released_versions(context.conninfo, *state_->storage);
  state_->storage->sweep();
  state_->workspace_purge = std::make_unique<WorkspacePurge>(
      context.database, context.workspace_purge_interval,
      context.sync_url.empty() ? std::nullopt
                               : std::optional<CanvasPurge>(std::in_place, context.sync_url, context.signer));
  state_->fonts = std::make_unique<fonts::FontService>(context.fonts_dir);
  if (auto loaded = schema.get(); !loaded) {
    throw std::runtime_error("cannot read the table schema: " + loaded.error().message);
  }
}

Services::~Services() = default;

void Services::add_routes(http::Router& router) {
  router.add({.prefix = "/auth/v1",
              .handler = [auth = state_->auth.get()](
                             const http::Request& request,
                             const db::Caller& caller) { return auth->handle(request, caller); },
              .errors = http::ErrorStyle::auth,
              // E-mail links and OAuth redirects arrive from a browser without an API key, and
              // outside applications signing their users in through us never hold our key.
              .open = {"/auth/v1/verify", "/auth/v1/callback", "/auth/v1/authorize",
                       "/auth/v1/oauth/authorize", "/auth/v1/oauth/token"},
              // It answers an ended session's token with session_not_found, which the client
              // reads as the end of its session.
              .checks_sessions = true});
  router.add({.prefix = "/rest/v1",
              .handler = [rest = state_->rest.get()](const http::Request& request, const db::Caller& caller) {
                return rest->handle(request, caller);
              }});
  router.add({.prefix = "/realtime/v1",
              .handler = [realtime = state_->realtime.get()](
                             const http::Request& request,
                             const db::Caller& caller) { return realtime->handle(request, caller); },
              .body_limit = realtime::Limits{}.message_bytes,
              .upgrade = [realtime = state_->realtime.get()](
                             http::UpgradeRequest& request) { return realtime->upgrade(request); }});
  router.add(
      {.prefix = "/storage/v1",
       .handler = [storage = state_->storage.get()](
                      const http::Request& request,
                      const db::Caller& caller) { return storage->handle(request, caller); },
       .errors = http::ErrorStyle::storage,
       .body_limit = storage_upload_limit + multipart_overhead,
       // Signed and public URLs are opened by image and media elements, which send no
       // headers; the token in the URL or the bucket's public flag is the permission.
       .open = {"/storage/v1/object/sign", "/storage/v1/render/image/sign", "/storage/v1/object/upload/sign",
                "/storage/v1/object/public", "/storage/v1/render/image/public"}});
  router.add({.prefix = "/functions/v1",
              .handler = [functions = state_->functions.get()](
                             const http::Request& request,
                             const db::Caller& caller) { return functions->handle(request, caller); },
              .errors = http::ErrorStyle::functions,
              .body_limit = 32 * 1024 * 1024});
  router.add({.prefix = "/fonts/v1",
              .handler = [fonts = state_->fonts.get()](const http::Request& request,
                                                       const db::Caller&) { return fonts->handle(request); },
              // Stylesheet links and the browser's font loader send no API key.
              .open = {"/fonts/v1"}});
}

}  // namespace reelmark::backend::server
