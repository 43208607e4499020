/*
 * Checks ID tokens against their provider's key set, keeping the sets by provider name. verify()
 * takes the kept set or has fetch() download one, and fetch() stores what it parsed before handing
 * it back. Both work on shared pointers, so a check goes on with the set it started with even if
 * another thread replaces the entry.
 */
#include "auth/provider_keys.hpp"

#include "auth/oidc.hpp"

namespace reelmark::backend::auth {

std::expected<std::shared_ptr<const KeySet>, IdTokenError> ProviderKeys::fetch(const std::string& name,
                                                                               const OidcProvider& provider) {
  auto document = fetch_jwks(provider);
  auto set = document ? parse_jwks(*document) : std::unexpected(document.error());
  if (!set) {
    return std::unexpected(IdTokenError{IdTokenError::Kind::keys_unavailable,
                                        "the provider's keys could not be read: " + set.error()});
  }
  auto shared = std::make_shared<const KeySet>(std::move(*set));
  // Locked after the download and parse, so a slow provider does not hold up other threads. A
  // failed fetch has already returned and leaves the earlier set in place.
  const std::lock_guard lock(mutex_);
  kept_[name] = shared;
  return shared;
}

std::expected<nlohmann::json, IdTokenError> ProviderKeys::verify(const std::string& name,
                                                                 const OidcProvider& provider,
                                                                 std::string_view id_token,
                                                                 std::string_view nonce, std::int64_t now) {
  std::shared_ptr<const KeySet> keys;
  {
    const std::lock_guard lock(mutex_);
    if (const auto it = kept_.find(name); it != kept_.end()) keys = it->second;
  }
  const bool fetched_now = keys == nullptr;
  if (fetched_now) {
    auto fresh = fetch(name, provider);
    if (!fresh) return std::unexpected(fresh.error());
    keys = std::move(*fresh);
  }
  const IdTokenCheck check{provider.issuer, provider.client_id, nonce, now};
  auto claims = verify_id_token(id_token, *keys, check);
  // Only an unknown key earns a second try. A set fetched during this call is already current, so
  // downloading it again would gain nothing.
  if (claims || claims.error().kind != IdTokenError::Kind::unknown_key || fetched_now) return claims;
  auto fresh = fetch(name, provider);
  if (!fresh) return std::unexpected(fresh.error());
  return verify_id_token(id_token, **fresh, check);
}

}  // namespace reelmark::backend::auth
