#pragma once
// How the auth service behaves on this installation. Read once at start from the JSON file
// "auth.json" in the data folder (or the file named by REELMARK_AUTH_SETTINGS); every field
// is optional and a missing file means the defaults. The file's keys:
//   site_url, external_url, additional_redirect_urls [..], disable_signup, mailer_autoconfirm,
//   jwt_expiry, otp_expiry, flow_state_expiry, refresh_token_reuse_interval (seconds),
//   otp_max_attempts, password_min_length, password_required_characters [..], mail_from,
//   outbox (relative to the data folder), smtp {url, user, password},
//   providers {<name>: {issuer, authorization_endpoint, token_endpoint, userinfo_endpoint,
//                       jwks_uri, client_id, client_secret, scopes}}
#include <chrono>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "auth/mailer.hpp"
#include "auth/password.hpp"

namespace reelmark::backend::auth {

// One OpenID Connect provider, named by the key the client passes as ?provider=.
struct OidcProvider {
  // Its ID tokens must carry exactly this "iss".
  std::string issuer;
  std::string authorization_endpoint;
  std::string token_endpoint;
  std::string userinfo_endpoint;
  // Where its signing keys are published; empty: as its discovery document says.
  std::string jwks_uri;
  std::string client_id;
  std::string client_secret;
  std::string scopes = "openid email profile";
};

struct AuthSettings {
  // Where the page lives: the default and always-allowed redirect target.
  std::string site_url = "http://localhost:17421";
  // This backend's public address; links in e-mails, the OAuth callback and the token issuer
  // are built on it.
  std::string external_url = "http://127.0.0.1:54321";
  // Further redirect targets ('*' one path segment, '**' anything), e.g. the desktop callback.
  std::vector<std::string> redirect_urls = {"reelmark://auth/callback"};
  bool disable_signup = false;
  // true: sign-up confirms the address at once and answers with a session.
  bool mailer_autoconfirm = false;
  std::chrono::seconds jwt_expiry{3600};
  std::chrono::seconds otp_expiry{3600};
  std::chrono::seconds flow_state_expiry{600};
  std::chrono::seconds refresh_reuse_interval{10};
  // Wrong codes typed for one address before its code stops working.
  int otp_max_attempts = 5;
  PasswordRule password;
  std::string mail_from = "Reelmark <no-reply@localhost>";
  std::filesystem::path outbox;  // default: <data>/outbox
  std::optional<SmtpSettings> smtp;
  std::map<std::string, OidcProvider> providers;

  [[nodiscard]] std::string issuer() const { return external_url + "/auth/v1"; }
};

// Settings from a parsed file; fields of the wrong type are errors naming the field.
[[nodiscard]] std::expected<AuthSettings, std::string> parse_settings(const nlohmann::json& file,
                                                                      const std::filesystem::path& data_dir);
// Reads the settings file for the data folder (see above).
[[nodiscard]] std::expected<AuthSettings, std::string> load_settings(const std::filesystem::path& data_dir);

}  // namespace reelmark::backend::auth
