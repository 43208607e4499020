#pragma once
// "guest-document-upload": the files of a shared document for its share-link guests. Every call
// carries {token, guestCookieId, action}:
//   "mint" {contentType, byteSize} -> {bucket, storagePath, token, grantId}: an upload token for
//       one new name the server chose under the document's uploads (edit links only);
//   "commit" {grantId} -> {ok: true, storagePath} once that file is stored as announced;
//   "sign" {storagePath} -> {url}: a download address (relative to the storage API) for a stored
//       file of the document, for any guest of an open link.
// Refusals are {error, message}: 403 invalid_link or read_only, 415 unsupported_type,
// 413 too_large, 404 not_found, 409 upload_failed (the stored file is missing or not as
// announced), 400 for a malformed call.
#include "functions/registry.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response guest_document_upload(const FunctionCall& call, const tokens::Signer& signer);

}  // namespace reelmark::backend::functions
