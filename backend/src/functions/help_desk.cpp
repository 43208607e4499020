/*
 * Answers questions from stored help text and files support tickets. A question is charged to the
 * call budget and matched in one transaction, then compose_help_answer builds the reply from the
 * passages. A ticket is filed first and confirmed by mail afterwards, so a mail failure changes
 * only the email_sent flag. Both run their statements as the caller.
 */
#include "functions/help_desk.hpp"

#include <optional>
#include <string>

#include <spdlog/spdlog.h>

namespace reelmark::backend::functions {
namespace {

using nlohmann::json;

constexpr std::size_t max_question = 2000;
constexpr std::size_t max_message = 10000;

// Empty text is blank as well, because the search then finds nothing and gives npos.
bool is_blank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

json compose_help_answer(const std::vector<HelpPassage>& passages) {
  if (passages.empty()) {
    return {{"answer", ""}, {"follow_ups", json::array()}, {"should_contact_support", true}};
  }
  const HelpPassage& best = passages.front();
  // Headings, body and link are set into Markdown as they are stored; nothing is escaped here.
  std::string answer = "Here is what the Reelmark help says:\n\n**" + best.heading + "**\n" + best.body +
                       "\n\n[Read more: " + best.heading + "](" + best.url + ")";
  json follow_ups = json::array();
  // Starts at 1 because the first passage is the answer itself: three matches give two follow-ups,
  // a single match gives an empty list.
  for (std::size_t i = 1; i < passages.size(); ++i) follow_ups.push_back(passages[i].heading);
  return {{"answer", answer}, {"follow_ups", follow_ups}, {"should_contact_support", false}};
}

http::Response docs_assistant(const FunctionCall& call) {
  auto body = call.json_body();
  if (!body) return body.error();
  const auto question = text_field(*body, "question");
  if (!question || is_blank(*question)) return failure(400, "question is required");
  if (question->size() > max_question) return failure(400, "question is longer than 2000 characters");

  // The callback can only report whether to keep the transaction, so its findings leave through
  // these two variables.
  bool allowed = false;
  std::vector<HelpPassage> passages;
  const auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    auto taken = conn.exec("select reelmark_help.take_docs_assistant_call()", {});
    if (!taken) return false;
    // PostgreSQL writes a true boolean as "t" in its text form.
    allowed = taken->value(0, 0) == "t";
    if (!allowed) return true;  // keep the budget's clean-up
    auto rows =
        conn.exec("select heading, url, body from reelmark_help.match_help_passages($1, 3)", {*question});
    if (!rows) return false;
    for (int row = 0; row < rows->rows(); ++row) {
      passages.push_back({std::string(rows->value(row, 0)), std::string(rows->value(row, 1)),
                          std::string(rows->value(row, 2))});
    }
    return true;
  });
  // This test must come before the one on allowed, which is still false when the budget statement
  // fails; in the other order a database error would be reported as a 429.
  if (!ran) {
    spdlog::error("docs-assistant: the help text could not be searched: {}", ran.error().message);
    return failure(500, "the help text could not be searched");
  }
  if (!allowed) return failure(429, "rate_limited");
  return http::Response::json(200, compose_help_answer(passages));
}

http::Response send_support_ticket(const FunctionCall& call) {
  auto body = call.json_body();
  if (!body) return body.error();
  // A request without a reason is filed as "general"; a reason outside the four words is refused.
  const std::string reason = text_field(*body, "reason").value_or("general");
  if (reason != "bug" && reason != "feature" && reason != "billing" && reason != "general") {
    return failure(400, "reason must be bug, feature, billing or general");
  }
  const auto message = text_field(*body, "message");
  if (!message || is_blank(*message)) return failure(400, "message is required");
  if (message->size() > max_message) return failure(400, "message is longer than 10000 characters");
  const auto project = text_field(*body, "project_id");
  const auto path = text_field(*body, "current_path");

  std::optional<db::Error> refused;
  std::string address;
  const auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    auto rows = conn.exec("select reelmark_help.file_support_ticket($1, $2, $3, $4)::text",
                          {reason, *message, project, path});
    if (!rows) {
      // Kept so that the reply is built from the statement's own error rather than from whatever
      // as_caller reports for an abandoned transaction.
      refused = rows.error();
      return false;
    }
    const json filed = json::parse(rows->value(0, 0), nullptr, false);
    if (filed.is_object()) address = filed.value("email", "");
    return true;
  });
  if (refused) return database_failure(*refused, call);
  // Reached when the transaction failed although the statement itself gave no error.
  if (!ran) return database_failure(ran.error(), call);

  // The address is the one the filing statement returned. The reason can go into the text
  // unaltered because it is one of the four words checked above.
  const auth::MailMessage mail{call.mail_from, address, "We received your support ticket",
                               "Thank you for writing to Reelmark support. We received your ticket (" +
                                   reason + ") and will answer at this address.\n\nYour message:\n\n" +
                                   *message + "\n"};
  if (auto sent = call.mailer.send(mail); !sent) {
    spdlog::warn("send-support-ticket: the confirmation mail was not sent: {}", sent.error());
    // Still a 200, since the ticket is already filed and an error would invite the sender to file
    // it twice.
    return http::Response::json(200, {{"email_sent", false}});
  }
  return http::Response::json(200, {{"email_sent", true}});
}

}  // namespace reelmark::backend::functions
