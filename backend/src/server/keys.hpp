#pragma once
// The API keys: long-lived tokens for the anon role (the page's public key) and the
// service_role (trusted tools), signed with the token secret and kept in <dir>/keys.json
// together with the server's address.
#include <filesystem>
#include <string>

#include "tokens/signer.hpp"

namespace reelmark::backend::server {

struct ApiKeys {
  std::string anon_key;
  std::string service_role_key;
};

// The keys in keys.json when they still verify with signer; new ones otherwise.
[[nodiscard]] ApiKeys load_or_make_keys(const std::filesystem::path& keys_file, const tokens::Signer& signer);

// Writes keys.json {url, anon_key, service_role_key} atomically with mode 0600; throws naming
// the file when it cannot.
void write_keys(const std::filesystem::path& keys_file, const std::string& url, const ApiKeys& keys);

}  // namespace reelmark::backend::server
