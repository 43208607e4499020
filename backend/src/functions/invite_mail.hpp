#pragma once
// The invitation mails. Each issues the invitation a fresh token in the database as the caller
// (who must administer the project or workspace), mails the join link built on the configured
// site address, and commits the new token only once the mail went out; when it cannot be sent
// the transaction rolls back and the invitation keeps the token it had.
//   send-invite            request {invite_id}  answer {emailed, reason?, message?}
//   send-workspace-invite  request {invite_id}  answer {emailed} or {error}
// A caller-supplied origin is ignored: links never point anywhere but the configured site.
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response send_invite(const FunctionCall& call);
[[nodiscard]] http::Response send_workspace_invite(const FunctionCall& call);

}  // namespace reelmark::backend::functions
