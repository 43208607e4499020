// The e-mail pages: engagement per kind over a range, one account's tracked e-mails, and the
// delivery events of one e-mail.
#include "functions/admin/action_groups.hpp"

namespace reelmark::backend::functions::admin {

void add_email_actions(AdminActions& actions) {
  actions.add("email_engagement_summary", [](const FunctionCall& call, const nlohmann::json& body) {
    const auto start = text_field(body, "start");
    const auto end = text_field(body, "end");
    if (!start || !end) return failure(400, "start and end are required");
    return json_from_database(
        call, "select reelmark_admin.email_engagement($1::timestamptz, $2::timestamptz)", {*start, *end});
  });
  actions.add("list_user_emails", [](const FunctionCall& call, const nlohmann::json& body) {
    const auto target = text_field(body, "target_user_id");
    if (!target || target->empty()) return failure(400, "target_user_id is required");
    return json_from_database(call, "select reelmark_admin.user_emails($1::uuid)", {*target});
  });
  // No delivery service reports events to this server, so no e-mail has any.
  actions.add("list_user_email_events", [](const FunctionCall&, const nlohmann::json& body) {
    const auto id = text_field(body, "resend_email_id");
    if (!id || id->empty()) return failure(400, "resend_email_id is required");
    return http::Response::json(200, {{"events", nlohmann::json::array()}});
  });
}

}  // namespace reelmark::backend::functions::admin
