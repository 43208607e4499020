#pragma once
// "guest-document-upload": a signed upload URL for a guest on an edit link, for one new file
// under the uploads folder of the link's own document and nowhere else.
//   {token, guestCookieId, path} -> {signedUrl, token, path}
// 403 "invalid_link" (revoked, expired, unknown secret), 403 "read_only" (a view link),
// 403 "invalid_path" (a path outside that folder, or not one plain file name).
#include "functions/registry.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response guest_document_upload(const FunctionCall& call, const tokens::Signer& signer);

}  // namespace reelmark::backend::functions
