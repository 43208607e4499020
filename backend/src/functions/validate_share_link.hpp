#pragma once
// "validate-share-link": what a guest's landing page needs of a document share link, for
// callers with or without an account.
//   {action "validate", token}  -> {valid: false} or {valid: true, documentTitle, documentType,
//                                   documentId, projectId, permission}
//   {action "register", token, guestSecret?, displayName, avatarColor}
//                               -> {guestSecret, guestId}, or {error} with 403 "invalid_link"
//                                  (revoked, expired or unknown), 409 "max_guests_exceeded",
//                                  429 "rate_limited"
// Registering with the secret the browser already holds keeps that guest; the database keeps
// only a hash of each secret.
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response validate_share_link(const FunctionCall& call);

}  // namespace reelmark::backend::functions
