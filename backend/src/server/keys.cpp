/*
 * Makes, checks and stores the two API keys, which are signed tokens told apart by their role
 * claim. A start loads the keys first and then writes them back with the current address, so keys
 * that still verify outlive a restart.
 */
#include "server/keys.hpp"

#include <stdexcept>

#include "files/atomic_file.hpp"

namespace reelmark::backend::server {
namespace {

constexpr std::int64_t ten_years = 10LL * 365 * 24 * 3600;

std::string make_key(const tokens::Signer& signer, std::string_view role) {
  const auto now = tokens::unix_now();
  return signer.sign({{"iss", "reelmark"}, {"role", role}, {"iat", now}, {"exp", now + ten_years}});
}

bool is_key_for(const nlohmann::json& file, const char* field, std::string_view role,
                const tokens::Signer& signer) {
  // The string check comes before get, which throws on another JSON type.
  if (!file.contains(field) || !file[field].is_string()) return false;
  const auto claims = signer.verify(file[field].get<std::string>());
  return claims && claims->value("role", "") == role;
}

}  // namespace

ApiKeys load_or_make_keys(const std::filesystem::path& keys_file, const tokens::Signer& signer) {
  if (const auto text = files::read_whole(keys_file)) {
    // Exceptions are off here: broken JSON gives a discarded value, which is not an object, so it
    // ends in new keys just as a missing file does. One unusable key replaces both.
    const auto file = nlohmann::json::parse(*text, nullptr, false);
    if (file.is_object() && is_key_for(file, "anon_key", "anon", signer) &&
        is_key_for(file, "service_role_key", "service_role", signer)) {
      return {file["anon_key"], file["service_role_key"]};
    }
  }
  return {make_key(signer, "anon"), make_key(signer, "service_role")};
}

void write_keys(const std::filesystem::path& keys_file, const std::string& url, const ApiKeys& keys) {
  const nlohmann::json file{
      {"url", url}, {"anon_key", keys.anon_key}, {"service_role_key", keys.service_role_key}};
  if (auto written = files::write_atomically(keys_file, file.dump(2) + "\n", 0600); !written) {
    throw std::runtime_error(written.error());
  }
}

}  // namespace reelmark::backend::server
