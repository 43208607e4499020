#pragma once
// The call-sheet e-mail. An editor of the call sheet mails one of its links, active and showing a
// published version, to a list of addresses; each address gets a recipient row with a tracking
// token of its own, and a mail whose two links (view, confirm) carry that token. A row is kept
// only once its mail went out.
//   send-callsheet-email  request {share_link_id, recipient_emails}  answer {sent, failed?} or {error}
// Links are built on the configured site address; tokens never reach the log.
#include <string>
#include <string_view>

#include "functions/registry.hpp"

namespace reelmark::backend::functions {

// The address lower-cased and trimmed when it is usable (no white space, one at sign with text
// before it, a dot after it with text on both sides); empty otherwise.
[[nodiscard]] std::string normalized_email(std::string_view text);

[[nodiscard]] http::Response send_callsheet_email(const FunctionCall& call);

}  // namespace reelmark::backend::functions
