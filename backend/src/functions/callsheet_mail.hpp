#pragma once
// The call-sheet e-mail. An editor of the call sheet mails one of its links, active and showing a
// published version, to a list of addresses; each address gets a recipient row with a tracking
// token of its own, and a mail whose two links (view, confirm) carry that token. A row is kept
// only once its mail went out.
//   send-callsheet-email  request {share_link_id, recipient_emails}  answer {sent, failed?} or {error}
// Links are built on the configured site address; tokens never reach the log.

#include "functions/registry.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response send_callsheet_email(const FunctionCall& call);

}  // namespace reelmark::backend::functions
