/*
 * Turns one JSON object into an AuthSettings value, or into a message saying what is wrong with
 * it. load_settings picks, reads and parses the file, then hands the object to parse_settings,
 * which starts from the defaults in AuthSettings and lets read and read_seconds overwrite the
 * fields present. Range checks and the nested smtp and providers objects follow. The first error
 * found is returned, so a caller gets either complete settings or none.
 */
#include "auth/settings.hpp"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "files/atomic_file.hpp"

namespace reelmark::backend::auth {
namespace {

using json = nlohmann::json;

// Reads an optional field of one JSON type into target; a wrong type is an error.
template <typename T>
std::expected<void, std::string> read(const json& object, const char* name, T& target,
                                      const std::string& where) {
  const auto it = object.find(name);
  // Missing and null fields count as success and leave target alone, which is how the caller's
  // defaults survive.
  if (it == object.end() || it->is_null()) return {};
  try {
    // get throws on a type mismatch before the assignment happens, so a failed read keeps the old
    // value.
    target = it->get<T>();
  } catch (const json::exception&) {
    return std::unexpected(where + name + " has the wrong type");
  }
  return {};
}

std::expected<void, std::string> read_seconds(const json& object, const char* name,
                                              std::chrono::seconds& target) {
  // Starting from the current value lets an absent field pass the check below: otp_expiry stays
  // 3600, while a 0 or -5 in the file is refused.
  long long value = target.count();
  if (auto r = read(object, name, value, ""); !r) return r;
  if (value <= 0) return std::unexpected(std::string(name) + " must be a positive number of seconds");
  target = std::chrono::seconds(value);
  return {};
}

std::expected<OidcProvider, std::string> parse_provider(const std::string& name, const json& j) {
  const std::string where = "providers." + name + ".";
  if (!j.is_object()) return std::unexpected("providers." + name + " must be an object");
  OidcProvider p;
  // One entry has to name std::pair, since bare braces alone give the loop no type to deduce.
  for (auto [field, target] : {std::pair{"issuer", &p.issuer},
                               {"authorization_endpoint", &p.authorization_endpoint},
                               {"token_endpoint", &p.token_endpoint},
                               {"userinfo_endpoint", &p.userinfo_endpoint},
                               {"jwks_uri", &p.jwks_uri},
                               {"client_id", &p.client_id},
                               {"client_secret", &p.client_secret},
                               {"scopes", &p.scopes}}) {
    if (auto r = read(j, field, *target, where); !r) return std::unexpected(r.error());
  }
  // jwks_uri, client_secret and scopes are not checked here and may be empty. A required field
  // given as "" fails just like an absent one.
  for (auto [field, value] : {std::pair{"authorization_endpoint", &p.authorization_endpoint},
                              {"token_endpoint", &p.token_endpoint},
                              {"userinfo_endpoint", &p.userinfo_endpoint},
                              {"client_id", &p.client_id},
                              {"issuer", &p.issuer}}) {
    if (value->empty()) return std::unexpected(where + field + " is required");
  }
  return p;
}

}  // namespace

std::expected<AuthSettings, std::string> parse_settings(const json& file,
                                                        const std::filesystem::path& data_dir) {
  if (!file.is_object()) return std::unexpected("the auth settings must be a JSON object");
  AuthSettings s;
  s.outbox = data_dir / "outbox";
  std::string outbox;
  // Held as a signed number until the check against 6: read straight into an unsigned size, -1
  // would wrap to a huge length and pass.
  long long min_length = static_cast<long long>(s.password.min_length);
  std::vector<std::string> groups;
  // The braced list is built in full before the loop body first runs, so the later fields are read
  // even if an early one fails, and the error returned is the first in list order.
  for (auto r :
       {read(file, "site_url", s.site_url, ""), read(file, "external_url", s.external_url, ""),
        read(file, "additional_redirect_urls", s.redirect_urls, ""),
        read(file, "disable_signup", s.disable_signup, ""),
        read(file, "mailer_autoconfirm", s.mailer_autoconfirm, ""),
        read(file, "otp_max_attempts", s.otp_max_attempts, ""),
        read(file, "password_min_length", min_length, ""),
        read(file, "password_required_characters", s.password.required_groups, ""),
        read(file, "mail_from", s.mail_from, ""), read(file, "outbox", outbox, ""),
        read_seconds(file, "jwt_expiry", s.jwt_expiry), read_seconds(file, "otp_expiry", s.otp_expiry),
        read_seconds(file, "flow_state_expiry", s.flow_state_expiry),
        read_seconds(file, "refresh_token_reuse_interval", s.refresh_reuse_interval)}) {
    if (!r) return std::unexpected(r.error());
  }
  while (s.external_url.ends_with('/')) s.external_url.pop_back();
  if (min_length < 6) return std::unexpected("password_min_length must be at least 6");
  s.password.min_length = static_cast<std::size_t>(min_length);
  if (s.otp_max_attempts < 1) return std::unexpected("otp_max_attempts must be at least 1");
  // A relative value lands under data_dir: with /srv/data, "mail" becomes /srv/data/mail, while
  // /var/mail stays as it is. An absent or empty value keeps the default set above.
  if (!outbox.empty()) {
    const std::filesystem::path chosen(outbox);
    s.outbox = chosen.is_absolute() ? chosen : data_dir / chosen;
  }
  if (const auto it = file.find("smtp"); it != file.end() && !it->is_null()) {
    if (!it->is_object()) return std::unexpected("smtp must be an object");
    SmtpSettings smtp;
    for (auto r : {read(*it, "url", smtp.url, "smtp."), read(*it, "user", smtp.user, "smtp."),
                   read(*it, "password", smtp.password, "smtp.")}) {
      if (!r) return std::unexpected(r.error());
    }
    if (smtp.url.empty()) return std::unexpected("smtp.url is required");
    s.smtp = std::move(smtp);
  }
  if (const auto it = file.find("providers"); it != file.end() && !it->is_null()) {
    if (!it->is_object()) return std::unexpected("providers must be an object");
    // One bad provider fails the whole load instead of being skipped.
    for (const auto& [name, value] : it->items()) {
      auto provider = parse_provider(name, value);
      if (!provider) return std::unexpected(provider.error());
      s.providers.emplace(name, std::move(*provider));
    }
  }
  return s;
}

std::expected<AuthSettings, std::string> load_settings(const std::filesystem::path& data_dir) {
  const char* named = std::getenv("REELMARK_AUTH_SETTINGS");
  const bool named_file = named != nullptr && *named != '\0';
  const std::filesystem::path path = named_file ? std::filesystem::path(named) : data_dir / "auth.json";
  // Only the default path may be missing. A file named through the variable goes on to read_whole
  // even if it is not there and ends as an error, so a mistyped name cannot quietly bring up the
  // defaults.
  if (!named_file && !std::filesystem::exists(path)) return parse_settings(json::object(), data_dir);
  const auto text = files::read_whole(path);
  if (!text) return std::unexpected("cannot read the auth settings: " + text.error());
  // With exceptions turned off, malformed text gives a discarded value, which has to be tested
  // before use.
  const json file = json::parse(*text, nullptr, false);
  if (file.is_discarded()) return std::unexpected(path.string() + " is not valid JSON");
  return parse_settings(file, data_dir);
}

}  // namespace reelmark::backend::auth
