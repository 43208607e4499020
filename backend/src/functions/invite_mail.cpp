/*
 * Issues an invitation token, mails its link and then adds an inbox entry, for projects and
 * workspaces alike. issue_and_mail does the first two steps inside one transaction of the caller,
 * so a mail that cannot be sent takes the new token back. Only after that transaction succeeds
 * does notify_invitee write the inbox entry in a second one, as the owner. The two public
 * functions differ in how they turn an Outcome into a reply.
 */
#include "functions/invite_mail.hpp"

#include <optional>
#include <string>

#include <spdlog/spdlog.h>

#include "functions/mail_text.hpp"

namespace reelmark::backend::functions {
namespace {

// What the token query answers: token, address, the project's or workspace's name, the
// sender's name (may be null) and the role.
struct Issued {
  std::string token;
  std::string address;
  std::string place;
  // When this is empty, compose writes "A Reelmark user" and notify_invitee "Someone".
  std::string inviter;
  std::string role;
};

// Selects the issuing statement as well as the wording of the mail and the inbox entry.
enum class Kind { project, workspace };

auth::MailMessage compose(Kind kind, const Issued& issued, const FunctionCall& call) {
  // Inviter and place are names people typed and both go into the subject, where a line break
  // could start another header; hence one_line.
  const std::string inviter = issued.inviter.empty() ? "A Reelmark user" : one_line(issued.inviter);
  const std::string place = one_line(issued.place);
  const std::string what = kind == Kind::project ? "the project" : "the workspace";
  const std::string link = call.site_url + "/invite/" + issued.token;
  return {call.mail_from, issued.address, inviter + " invited you to " + place + " on Reelmark",
          inviter + " invited you to join " + what + " \"" + place + "\" on Reelmark as " + issued.role +
              ".\n\nOpen this link to accept or decline:\n" + link +
              "\n\nThe invitation expires in 7 days. If you did not expect it, you can ignore this "
              "message.\n",
          "link " + link};
}

// The first three fields exclude one another, because issue_and_mail leaves its callback as soon
// as one is set. With none of them set, the mail went out and the token is committed.
struct Outcome {
  std::optional<db::Error> database;  // the token could not be issued
  std::string mail_error;             // the mail could not be sent
  bool no_address = false;            // the invited account has no address to mail
  std::optional<Issued> issued;       // what was mailed, once the new token is committed
};

// The invitee's account, when the mailed address belongs to one, also finds the invitation in
// its updates inbox, with the same link; it counts as mailed already, so the notification mail
// does not send the invitation twice. The token is already committed: a failure here only costs
// the inbox entry, which the log says.
void notify_invitee(Kind kind, const Issued& issued, const FunctionCall& call) {
  const std::string inviter = issued.inviter.empty() ? "Someone" : issued.inviter;
  const std::string title = kind == Kind::project ? "Project invite" : "Workspace invite";
  const std::string body = inviter + " invited you to " +
                           (kind == Kind::project ? "the project " : "the workspace ") + issued.place +
                           " as " + issued.role + ".";
  // Holds the statement's own error; a failure of the transaction around it shows only in ran.
  std::string failed;
  auto ran = call.database.as_owner([&](db::Connection& conn) {
    // Inserting from a select makes a missing account a success with no rows. Only a confirmed
    // address counts, as the entry carries the token and an account could otherwise claim someone
    // else's address to see it. Both sides are lowered, so "Ann" and "ann" match.
    auto inserted = conn.exec(
        "insert into public.notifications (user_id, title, body, category, link, emailed_at) "
        "select u.id, $1, $2, 'invites', '/invite/' || $3, pg_catalog.now() from auth.users u "
        "where u.email_confirmed_at is not null and pg_catalog.lower(u.email) = pg_catalog.lower($4)",
        {title, body, issued.token, issued.address});
    if (!inserted) failed = inserted.error().message;
    return static_cast<bool>(inserted);
  });
  if (!failed.empty() || !ran) {
    spdlog::warn("the inbox entry of a mailed invitation was not written: {}",
                 failed.empty() ? ran.error().message : failed);
  }
}

Outcome issue_and_mail(Kind kind, const std::string& invite_id, const FunctionCall& call) {
  Outcome outcome;
  // Both statements must return these five columns in this order, since the code below reads them
  // by position for either kind.
  const char* sql = kind == Kind::project ? "select token, address, project_title, inviter_name, role "
                                            "from public.issue_project_invite_token($1::uuid)"
                                          : "select token, address, workspace_name, inviter_name, role "
                                            "from public.issue_workspace_invite_token($1::uuid)";
  auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    auto rows = conn.exec(sql, {invite_id});
    if (!rows) {
      outcome.database = rows.error();
      return false;
    }
    // The row count is tested first, so the null test never reads a row that is not there. No row
    // at all is reported like a missing address.
    if (rows->rows() != 1 || rows->is_null(0, 1)) {
      outcome.no_address = true;
      // Returning false also undoes the token just issued, so the invitation keeps its earlier
      // one.
      return false;
    }
    const Issued issued{std::string(rows->value(0, 0)), std::string(rows->value(0, 1)),
                        std::string(rows->value(0, 2)), std::string(rows->value(0, 3)),
                        std::string(rows->value(0, 4))};
    // Sent while the transaction is still open: a refusal by the mailer can then roll the token
    // back. The price is that the transaction lasts as long as the sending.
    if (auto sent = call.mailer.send(compose(kind, issued, call)); !sent) {
      outcome.mail_error = sent.error();
      return false;
    }
    outcome.issued = issued;
    return true;
  });
  // The callback sets issued before the commit, so it proves nothing alone; ran must hold too, or
  // the inbox could offer a token that was rolled back.
  if (ran && outcome.issued) notify_invitee(kind, *outcome.issued, call);
  // What remains is a transaction that failed outside the callback's own exits, for example at the
  // commit. Without this the outcome would look like a success.
  if (!ran && !outcome.database && outcome.mail_error.empty() && !outcome.no_address) {
    outcome.database = ran.error();
  }
  return outcome;
}

// The invitation's id from the body, or the 400 answer.
std::expected<std::string, http::Response> invite_id_of(const FunctionCall& call) {
  auto body = call.json_body();
  if (!body) return std::unexpected(body.error());
  const auto it = body->find("invite_id");
  // Only presence and type are checked here; text that is no uuid fails at the cast in the
  // statement and is answered by database_failure.
  if (it == body->end() || !it->is_string() || it->get<std::string>().empty()) {
    return std::unexpected(failure(400, "invite_id is required"));
  }
  return it->get<std::string>();
}

}  // namespace

http::Response send_invite(const FunctionCall& call) {
  auto id = invite_id_of(call);
  if (!id) return id.error();
  const Outcome outcome = issue_and_mail(Kind::project, *id, call);
  if (outcome.database) return database_failure(*outcome.database, call);
  if (outcome.no_address) {
    // For a project, an invitation that could not be mailed is still a 200; the client must read
    // emailed and reason to notice.
    return http::Response::json(200, {{"emailed", false},
                                      {"reason", "no_address"},
                                      {"message", "The invited account has no email address."}});
  }
  if (!outcome.mail_error.empty()) {
    spdlog::warn("send-invite: the mail for invitation {} was not sent: {}", *id, outcome.mail_error);
    return http::Response::json(
        200,
        {{"emailed", false}, {"reason", "mail_failed"}, {"message", "The invite email could not be sent."}});
  }
  return http::Response::json(200, {{"emailed", true}});
}

http::Response send_workspace_invite(const FunctionCall& call) {
  auto id = invite_id_of(call);
  if (!id) return id.error();
  const Outcome outcome = issue_and_mail(Kind::workspace, *id, call);
  if (outcome.database) return database_failure(*outcome.database, call);
  // Here the same outcome is an error status, 422, and a failed mail is a 502, unlike
  // send_invite's 200 replies.
  if (outcome.no_address) return failure(422, "the invited account has no email address");
  if (!outcome.mail_error.empty()) {
    spdlog::warn("send-workspace-invite: the mail for invitation {} was not sent: {}", *id,
                 outcome.mail_error);
    return failure(502, "the invitation email could not be sent");
  }
  return http::Response::json(200, {{"emailed", true}});
}

}  // namespace reelmark::backend::functions
