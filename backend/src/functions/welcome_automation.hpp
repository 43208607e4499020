#pragma once
// welcome-automation: the signed-in user's e-mail program. The only action so far sets how often
// their notification digest goes out, in their own settings row (created when missing):
//   request {action: "set_email_digest_frequency", frequency: "off" | "15min" | "hourly" | "daily"}
//   answer  {email_digest_frequency}
// Anything else is refused with 400; a caller without a session with 401.
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response welcome_automation(const FunctionCall& call);

}  // namespace reelmark::backend::functions
