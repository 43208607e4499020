/*
 * Builds the JWT claims behind signed storage URLs and checks them when such a URL comes back. The
 * signing functions record the purpose, the object and the lifetime; check_token accepts a token
 * only when these match what is being opened. The grant readers then turn the accepted claims into
 * a transform, or into an owner and an upsert flag. They do not look at purpose or object
 * themselves, so check_token has to run before them.
 */
#include "storage/signed_token.hpp"

namespace reelmark::backend::storage {
namespace {

using json = nlohmann::json;

// Signing writes this string and check_token compares against it, so changing its form would
// invalidate the tokens already handed out.
std::string url_of(const ObjectRef& object) { return object.bucket + "/" + object.name; }

std::string_view name_of(TokenPurpose purpose) {
  return purpose == TokenPurpose::download ? "download" : "upload";
}

}  // namespace

std::string sign_download(const tokens::Signer& signer, const ObjectRef& object,
                          const std::optional<Transform>& transform, std::int64_t expires_in,
                          std::int64_t now) {
  json claims = {{"storage", name_of(TokenPurpose::download)},
                 {"url", url_of(object)},
                 {"iat", now},
                 {"exp", now + expires_in}};
  // Without a transform the claim is left out, which download_grant reads back as nullopt.
  if (transform) claims["transform"] = transform->to_json();
  return signer.sign(claims);
}

std::string sign_upload(const tokens::Signer& signer, const ObjectRef& object, const UploadGrant& grant,
                        std::int64_t now) {
  json claims = {{"storage", name_of(TokenPurpose::upload)},
                 {"url", url_of(object)},
                 {"iat", now},
                 {"exp", now + upload_token_seconds},
                 {"upsert", grant.upsert}};
  if (grant.owner) claims["owner"] = *grant.owner;
  return signer.sign(claims);
}

std::expected<json, std::string> check_token(const tokens::Signer& signer, std::string_view token,
                                             TokenPurpose purpose, const ObjectRef& object,
                                             std::int64_t now) {
  if (token.empty()) return std::unexpected("the URL carries no token");
  auto claims = signer.verify(token, now);
  if (!claims) {
    if (claims.error().kind == tokens::JwtError::Kind::expired) {
      return std::unexpected("the signed URL has expired");
    }
    return std::unexpected("the signed URL's token is not valid: " + claims.error().message);
  }
  const auto kind = name_of(purpose);
  const auto storage = claims->find("storage");
  // An upload token presented for a download stops here, since "upload" differs from "download". A
  // "role" claim disqualifies a token even when its storage claim matches.
  if (storage == claims->end() || *storage != kind || claims->contains("role")) {
    return std::unexpected("the token is not a signed " + std::string(kind) + " URL token");
  }
  // A token without exp would have no end, so it is refused even though its signature verified.
  if (!claims->contains("exp")) return std::unexpected("the token has no expiry");
  const auto url = claims->find("url");
  if (url == claims->end() || *url != url_of(object)) {
    return std::unexpected("the token was signed for another object");
  }
  return std::move(*claims);
}

std::expected<DownloadGrant, std::string> download_grant(const json& claims) {
  DownloadGrant grant;
  if (const auto it = claims.find("transform"); it != claims.end()) {
    // The claim passes through the same parser as a signing request, so a later, narrower size
    // limit also applies to tokens signed before it.
    auto transform = transform_from_json(*it);
    if (!transform) return std::unexpected("the token's transform is not valid: " + transform.error());
    grant.transform = *transform;
  }
  return grant;
}

UploadGrant upload_grant(const json& claims) {
  UploadGrant grant;
  grant.upsert = claims.value("upsert", false);
  if (const auto it = claims.find("owner"); it != claims.end() && it->is_string()) {
    grant.owner = it->get<std::string>();
  }
  return grant;
}

}  // namespace reelmark::backend::storage
