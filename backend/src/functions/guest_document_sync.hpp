#pragma once
// "guest-document-sync": how a share-link guest without an account reads and writes the shared
// document. Every call names the link's token and the guest's secret (guestCookieId); the link
// must still be open and know the secret, checked anew on each call.
//   {action "load", token, guestCookieId, since}
//       -> {unchanged: true} when since is the current version, else
//          {content, yjsState, yjsStates, version}
//   {action "patch", token, guestCookieId, content?, yjsState?}
//       -> {version}; only on an edit link (403 "read_only" on a view link)
// A link that is revoked, expired or does not know the secret answers 403 "invalid_link".
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response guest_document_sync(const FunctionCall& call);

}  // namespace reelmark::backend::functions
