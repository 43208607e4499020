#pragma once
// The help assistant's server functions.
//   docs-assistant       request {question, current_path, conversation_id, messages}
//                        answer {answer, follow_ups, should_contact_support} from the help text:
//                        the best matching section quoted with its link, the next matches offered
//                        as follow-ups; no match answers an empty text and offers support.
//                        Each user has 10 calls a minute and all guests together 30 (429
//                        "rate_limited" beyond).
//   send-support-ticket  request {reason, message, project_id, current_path}
//                        answer {email_sent}: files the ticket under the address of the caller's
//                        account (never one from the request) and mails them a confirmation.
#include <string>
#include <vector>

#include "functions/registry.hpp"

namespace reelmark::backend::functions {

struct HelpPassage {
  std::string heading;
  std::string url;
  std::string body;
};

// The reply for passages ordered best first; none gives the empty answer that offers support.
[[nodiscard]] nlohmann::json compose_help_answer(const std::vector<HelpPassage>& passages);

[[nodiscard]] http::Response docs_assistant(const FunctionCall& call);
[[nodiscard]] http::Response send_support_ticket(const FunctionCall& call);

}  // namespace reelmark::backend::functions
