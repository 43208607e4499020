#pragma once
// The key sets of the configured OpenID Connect providers, fetched when a provider's first ID
// token arrives and kept for the life of the process. A token signed with a key the kept set
// lacks makes one fresh fetch (the provider may have rotated its keys) before it is refused.
//
// Threads: verify() runs on the server's worker threads, several at once. One mutex guards the
// kept sets and is held only to read or replace one, never across a fetch; a set in use stays
// alive while a newer one replaces it.
#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "auth/id_token.hpp"
#include "auth/jwks.hpp"
#include "auth/settings.hpp"

namespace reelmark::backend::auth {

class ProviderKeys {
 public:
  // The claims of the ID token that the provider named name issued for this sign-in.
  [[nodiscard]] std::expected<nlohmann::json, IdTokenError> verify(const std::string& name,
                                                                   const OidcProvider& provider,
                                                                   std::string_view id_token,
                                                                   std::string_view nonce, std::int64_t now);

 private:
  std::expected<std::shared_ptr<const KeySet>, IdTokenError> fetch(const std::string& name,
                                                                   const OidcProvider& provider);

  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<const KeySet>, std::less<>> kept_;
};

}  // namespace reelmark::backend::auth
