/*
 * Maps a request's path and method to the endpoint that answers it. handle() passes the request to
 * route(), which normalises the path, tries a table of fixed paths, then the settings and health
 * answers, and last the admin and consent routes whose paths carry an id. Endpoints return either
 * a response or an AuthError, and handle() turns the error into a response, so routing and
 * endpoints report refusals in the same way. The context they work with lives in State for as long
 * as the service does.
 */
#include "auth/service.hpp"

#include "auth/context.hpp"
#include "auth/endpoints.hpp"
#include "auth/replies.hpp"

namespace reelmark::backend::auth {
namespace {

constexpr std::string_view prefix = "/auth/v1";

// A configured provider appears as true under its name; one that is not configured is absent
// rather than false. Email and phone are listed whatever the settings say.
json public_settings(const AuthSettings& settings) {
  json external = {{"email", true}, {"phone", false}};
  for (const auto& [name, provider] : settings.providers) external[name] = true;
  return {{"external", external},
          {"disable_signup", settings.disable_signup},
          {"mailer_autoconfirm", settings.mailer_autoconfirm},
          {"phone_autoconfirm", false},
          {"sms_provider", ""},
          {"saml_enabled", false},
          {"anonymous_users_enabled", false}};
}

AuthError not_found(std::string_view path) {
  return {404, "not_found", "No auth endpoint at " + std::string(path)};
}

AuthError wrong_method(std::string_view method, std::string_view path) {
  return {405, "method_not_allowed", std::string(method) + " is not allowed on " + std::string(path)};
}

// The one segment after prefix ("/admin/users/<id>"), if the path is exactly that.
std::optional<std::string_view> path_id(std::string_view path, std::string_view prefix) {
  // An empty id is no match, and neither is one with a further slash: with the prefix
  // "/admin/users/", "/admin/users/7" gives "7" and "/admin/users/7/x" gives nothing.
  if (!path.starts_with(prefix) || path.size() == prefix.size()) return std::nullopt;
  const std::string_view id = path.substr(prefix.size());
  if (id.find('/') != std::string_view::npos) return std::nullopt;
  return id;
}

// The consent page's calls: /oauth/authorizations/<id> and /oauth/authorizations/<id>/consent.
std::optional<Answer> route_authorizations(Context& ctx, const http::Request& request,
                                           std::string_view path) {
  constexpr std::string_view prefix = "/oauth/authorizations/";
  if (!path.starts_with(prefix)) return std::nullopt;
  constexpr std::string_view consent = "/consent";
  // For ".../abc/consent" the suffix is cut off first, which leaves "abc" as the id. The path
  // "/oauth/authorizations/consent" loses the prefix's last slash in that cut, so it fails here
  // and is read below as the id "consent".
  if (path.ends_with(consent)) {
    if (const auto id = path_id(path.substr(0, path.size() - consent.size()), prefix)) {
      if (request.method != "POST") return std::unexpected(wrong_method(request.method, path));
      return oauth_consent(ctx, request, *id);
    }
  }
  if (const auto id = path_id(path, prefix)) {
    if (request.method != "GET") return std::unexpected(wrong_method(request.method, path));
    return oauth_authorization(ctx, request, *id);
  }
  // No answer means the path is not one of these two, which lets route() go on; a wrong method on
  // a matching path is an answer, a 405.
  return std::nullopt;
}

Answer route_admin(Context& ctx, const http::Request& request, std::string_view path,
                   const db::Caller& caller) {
  // Checked before the path is looked at, so every admin route added below is covered, and other
  // callers get the same refusal for known and unknown admin paths.
  if (caller.role != "service_role") return std::unexpected(errors::not_admin());
  const std::string_view& method = request.method;
  if (path == "/admin/users") {
    if (method == "GET") return admin_list_users(ctx, request);
    if (method == "POST") return admin_create_user(ctx, request);
    return std::unexpected(wrong_method(method, path));
  }
  if (path == "/admin/oauth/clients") {
    if (method == "GET") return admin_list_oauth_clients(ctx);
    if (method == "POST") return admin_create_oauth_client(ctx, request);
    return std::unexpected(wrong_method(method, path));
  }
  if (const auto id = path_id(path, "/admin/oauth/clients/")) {
    if (method == "GET") return admin_get_oauth_client(ctx, *id);
    if (method == "DELETE") return admin_delete_oauth_client(ctx, *id);
    return std::unexpected(wrong_method(method, path));
  }
  constexpr std::string_view users = "/admin/users/";
  if (const auto id = path_id(path, users)) {
    if (method == "GET") return admin_get_user(ctx, *id);
    if (method == "PUT") return admin_update_user(ctx, request, *id);
    if (method == "DELETE") return admin_delete_user(ctx, request, *id);
    return std::unexpected(wrong_method(method, path));
  }
  return std::unexpected(not_found(path));
}

Answer route(Context& ctx, const http::Request& request, const db::Caller& caller) {
  std::string_view path = request.path;
  // "/auth/v1/token/" becomes "/token": the prefix goes first, then trailing slashes. The size
  // test in the loop keeps a lone "/" from becoming empty.
  if (path.starts_with(prefix)) path.remove_prefix(prefix.size());
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  const std::string_view& method = request.method;

  using Handler = Answer (*)(Context&, const http::Request&);
  struct Route {
    std::string_view method;
    std::string_view path;
    Handler handler;
  };
  // Paths here match as a whole. One path may have several rows, one for each method, and a new
  // endpoint with a fixed path and this handler signature needs just a row.
  static constexpr Route routes[] = {
      {"POST", "/signup", signup},
      {"POST", "/token", token},
      {"GET", "/verify", verify_link},
      {"POST", "/verify", verify_code},
      {"POST", "/resend", resend},
      {"POST", "/recover", recover},
      {"GET", "/user", get_user},
      {"PUT", "/user", update_user},
      {"POST", "/logout", logout},
      {"GET", "/authorize", authorize},
      {"GET", "/callback", oauth_callback},
      {"POST", "/callback", oauth_callback},
      {"GET", "/oauth/authorize", oauth_authorize},
      {"POST", "/oauth/token", oauth_token},
  };
  bool known_path = false;
  for (const auto& r : routes) {
    // The search goes on after a path matches with another method, since a later row may have the
    // right one: POST /verify passes the GET row first.
    if (r.path != path) continue;
    known_path = true;
    if (r.method == method) return r.handler(ctx, request);
  }
  if (path == "/settings" || path == "/health") {
    if (method != "GET") return std::unexpected(wrong_method(method, path));
    if (path == "/health")
      return reply(200, {{"name", "reelmark-auth"}, {"description", "Reelmark auth service"}});
    return reply(200, public_settings(ctx.settings));
  }
  if (path.starts_with("/admin/")) return route_admin(ctx, request, path, caller);
  if (auto answer = route_authorizations(ctx, request, path)) return std::move(*answer);
  // Tells a 405 from a 404: DELETE /user matches two rows by path but neither by method, so it
  // ends here, while an unlisted path falls through to not_found().
  if (known_path) return std::unexpected(wrong_method(method, path));
  return std::unexpected(not_found(path));
}

}  // namespace

// Defined here so that the header need not include the context and all it pulls in.
struct AuthService::State {
  Context context;
};

AuthService::AuthService(db::Database& database, const tokens::Signer& signer,
                         tokens::EndedSessions& ended_sessions, AuthSettings settings)
    : state_(std::make_unique<State>(State{
          Context{database, signer, ended_sessions, settings, Mailer(settings.outbox, settings.smtp)}})) {}

// Must stay in this file: unique_ptr can delete a State only where the type is complete, and in
// the header it is just declared.
AuthService::~AuthService() = default;

http::Response AuthService::handle(const http::Request& request, const db::Caller& caller) {
  auto answer = route(state_->context, request, caller);
  return answer ? std::move(*answer) : to_response(answer.error());
}

}  // namespace reelmark::backend::auth
