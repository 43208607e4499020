#pragma once
// Signed URLs are capabilities: a JWT signed with the server's key that names one object (and,
// for a transformed image, the transform), with an expiry. A download token lets anyone holding
// it read that object until it expires; an upload token lets its holder write that one name, as
// the user who asked for it. Tokens carry a "storage" claim and no role, so they are never
// taken for an API key or an access token, and those never for them.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "storage/object_path.hpp"
#include "storage/transform.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::storage {

// How long an upload token lasts.
inline constexpr std::int64_t upload_token_seconds = 2 * 60 * 60;

struct DownloadGrant {
  std::optional<Transform> transform;
};

struct UploadGrant {
  std::optional<std::string> owner;  // the user who asked for the URL (none for the service role)
  bool upsert = false;
};

enum class TokenPurpose { download, upload };

[[nodiscard]] std::string sign_download(const tokens::Signer& signer, const ObjectRef& object,
                                        const std::optional<Transform>& transform, std::int64_t expires_in,
                                        std::int64_t now);

[[nodiscard]] std::string sign_upload(const tokens::Signer& signer, const ObjectRef& object,
                                      const UploadGrant& grant, std::int64_t now);

// The claims of token when it is a live token of this purpose for exactly this object;
// otherwise why not. Every signed URL's token is checked here, whatever it opens.
[[nodiscard]] std::expected<nlohmann::json, std::string> check_token(const tokens::Signer& signer,
                                                                     std::string_view token,
                                                                     TokenPurpose purpose,
                                                                     const ObjectRef& object,
                                                                     std::int64_t now);

// What the claims of a checked token grant.
[[nodiscard]] std::expected<DownloadGrant, std::string> download_grant(const nlohmann::json& claims);
[[nodiscard]] UploadGrant upload_grant(const nlohmann::json& claims);

}  // namespace reelmark::backend::storage
