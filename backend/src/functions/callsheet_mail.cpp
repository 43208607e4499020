/*
 * Mails one call-sheet share link to a list of addresses and reports how many mails went out. The
 * request is checked first, then the caller's edit right under their own database role, and only
 * then is the link read as owner, so the right must be settled before that step.
 * callsheet_link_refusal decides from the row whether the link can be mailed. Each address then
 * gets its own transaction, in which the inserted row supplies the tracking token that
 * compose_callsheet_mail puts into the mail.
 */
#include "functions/callsheet_mail.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include <spdlog/spdlog.h>

#include "auth/accounts.hpp"
#include "functions/mail_text.hpp"

namespace reelmark::backend::functions {
namespace {

constexpr std::size_t kMaxCallsheetRecipients = 50;

// What the mail says about the link it carries.
struct MailedCallsheetLink {
  std::string token;
  std::string callsheet_title;
  std::string project_title;
  std::string version;
  std::string shoot_date;  // empty when the call sheet has no shoot day
  std::string sender;      // empty when the sender has no name
};

auth::MailMessage compose_callsheet_mail(const MailedCallsheetLink& link, const std::string& to,
                                         const std::string& tracking, const FunctionCall& call) {
  // The path is appended directly, so site_url is expected without a trailing slash.
  const std::string page = call.site_url + "/share/callsheet/" + link.token;
  const std::string sheet = one_line(link.callsheet_title);
  const std::string project = one_line(link.project_title);
  const std::string sender = link.sender.empty() ? "The production team" : one_line(link.sender);
  // Carries its own leading space so that it can vanish completely. With sheet "Day 3", project
  // "Harbour" and date 2027-03-12 the subject reads "Call sheet: Day 3 for 2027-03-12 (Harbour)",
  // and without a date "Call sheet: Day 3 (Harbour)".
  const std::string day = link.shoot_date.empty() ? "" : " for " + link.shoot_date;
  return {call.mail_from, to, "Call sheet: " + sheet + day + " (" + project + ")",
          sender + " sent you the call sheet \"" + sheet + "\"" + day + " of " + project + " (version " +
              link.version + ").\n\nView the call sheet:\n" + page + "?ack=" + tracking +
              "\n\nConfirm that you received it and will be present:\n" + page + "?confirm=" + tracking +
              "\n\nIf you were not expecting this call sheet, you can ignore this message.\n",
          "link " + page + "?confirm=" + tracking};
}

// The addresses of the body, normalised and without repeats; or the 400 answer.
std::expected<std::vector<std::string>, http::Response> callsheet_addresses_of(const nlohmann::json& body) {
  const auto it = body.find("recipient_emails");
  if (it == body.end() || !it->is_array() || it->empty()) {
    return std::unexpected(failure(400, "recipient_emails must be a non-empty list of addresses"));
  }
  // Counts the entries as sent, before repeats are dropped, so 51 copies of one address are
  // refused too.
  if (it->size() > kMaxCallsheetRecipients) {
    return std::unexpected(
        failure(400, "at most " + std::to_string(kMaxCallsheetRecipients) + " addresses at a time"));
  }
  std::vector<std::string> addresses;
  for (const auto& item : *it) {
    const auto address = item.is_string() ? auth::normalize_email(item.get<std::string>()) : std::nullopt;
    // One bad entry rejects the whole list. This happens before any mail is sent, so the caller
    // can correct the list and send it again without mailing anyone twice.
    if (!address) {
      return std::unexpected(failure(
          400, "not a valid e-mail address: " + (item.is_string() ? item.get<std::string>() : item.dump())));
    }
    // Repeats are compared in normalised form, and the first occurrence keeps its place. The
    // linear search is cheap because the list holds at most 50 entries.
    if (std::ranges::find(addresses, *address) == addresses.end()) addresses.push_back(*address);
  }
  return addresses;
}

// Why the link cannot be mailed, as the answer to give; none when it can.
std::optional<http::Response> callsheet_link_refusal(const db::Result& row) {
  // Reads the first three columns of the query in send_callsheet_email by position: active,
  // expired, version number. Booleans arrive as the text "t" or "f". When several reasons apply,
  // the first one tested is the one reported.
  if (row.value(0, 0) != "t") return failure(409, "this share link is revoked");
  if (row.value(0, 1) == "t") return failure(409, "this share link has expired");
  if (row.is_null(0, 2))
    return failure(409, "this share link shows no published version yet; publish the call sheet first");
  return std::nullopt;
}

}  // namespace

http::Response send_callsheet_email(const FunctionCall& call) {
  auto body = call.json_body();
  if (!body) return body.error();
  const auto link_id = text_field(*body, "share_link_id");
  if (!link_id || link_id->empty()) return failure(400, "share_link_id is required");
  auto addresses = callsheet_addresses_of(*body);
  if (!addresses) return addresses.error();
  // Comes after the body checks, so a malformed request is answered with 400 even when the caller
  // is not signed in.
  if (call.caller.role != "authenticated") return failure(401, "sign in to send call sheets");

  // The caller's own rights decide whether the link is theirs to mail.
  std::optional<db::Error> database;
  bool editable = false;
  auto checked = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    auto rows = conn.exec(
        "select 1 from public.callsheet_share_links l "
        "where l.id = $1::uuid and public.can_edit_page(l.project_id, 'callsheet')",
        {*link_id});
    if (!rows) {
      // The callback can only return a bool, so the query's error is carried out through the
      // captured variable and turned into an answer after the transaction has ended.
      database = rows.error();
      return false;
    }
    // An unknown link and one the caller may not edit both give no row, so both end in the same
    // 403.
    editable = rows->rows() == 1;
    return true;
  });
  if (database) return database_failure(*database, call);
  if (!checked) return database_failure(checked.error(), call);
  if (!editable) return failure(403, "only editors of this call sheet can mail its links");

  const std::string sender_id = call.caller.claims.value("sub", "");
  MailedCallsheetLink link;
  std::optional<http::Response> refused;
  auto read = call.database.as_owner([&](db::Connection& conn) {
    // A link without an expiry date counts as not expired through the coalesce. The left joins
    // keep links that have no pinned version or no shoot day; a missing version stays null for the
    // refusal check, while a missing date becomes an empty string.
    auto rows = conn.exec(
        "select l.is_active, coalesce(l.expires_at <= pg_catalog.now(), false), v.version_number::text, "
        "l.token, "
        "c.title, p.title, coalesce(sd.date::text, ''), coalesce(public.invite_inviter_name($2::uuid), '') "
        "from public.callsheet_share_links l "
        "join public.callsheets c on c.id = l.callsheet_id "
        "join public.projects p on p.id = l.project_id "
        "left join public.callsheet_versions v on v.id = l.pinned_version_id "
        "left join public.shoot_days sd on sd.id = c.shoot_day_id "
        "where l.id = $1::uuid",
        {*link_id, sender_id});
    if (!rows) {
      database = rows.error();
      return false;
    }
    // The rights check ran in an earlier transaction, so the link may have been deleted in
    // between. The inner joins also give no row when its call sheet or project is gone.
    if (rows->rows() != 1) {
      refused = failure(404, "this share link no longer exists");
      return false;
    }
    refused = callsheet_link_refusal(*rows);
    // Filled in the struct's field order, not the query's: column 2, the version, goes fourth,
    // after token, call-sheet title and project title. Changing the select list means changing
    // these indexes and those in callsheet_link_refusal.
    link = {std::string(rows->value(0, 3)), std::string(rows->value(0, 4)), std::string(rows->value(0, 5)),
            std::string(rows->value(0, 2)), std::string(rows->value(0, 6)), std::string(rows->value(0, 7))};
    return true;
  });
  if (database) return database_failure(*database, call);
  // The 404 path also returns false from its callback, so a failed read counts as a database error
  // only when no refusal was recorded.
  if (!read && !refused) return database_failure(read.error(), call);
  if (refused) return *refused;

  // One transaction per address: its row is committed only once its mail went out.
  int sent = 0;
  nlohmann::json failed = nlohmann::json::array();
  for (const auto& address : *addresses) {
    std::string mail_error;
    bool delivered_ok = false;  // a rolled-back transaction is no error of its own
    auto mailed = call.database.as_owner([&](db::Connection& conn) {
      // The insert has to come before the mail because it returns the tracking token that the
      // mail's links carry.
      auto inserted = conn.exec(
          "insert into public.callsheet_email_recipients (share_link_id, recipient_email, sent_by) "
          "values ($1::uuid, $2, nullif($3, '')::uuid) returning tracking_token",
          {*link_id, address, sender_id});
      if (!inserted) {
        mail_error = inserted.error().message;
        return false;
      }
      auto delivered =
          call.mailer.send(compose_callsheet_mail(link, address, std::string(inserted->value(0, 0)), call));
      if (!delivered) mail_error = delivered.error();
      delivered_ok = static_cast<bool>(delivered);
      // Returning false when the mail failed rolls the insert back, leaving no recipient row for a
      // mail that was not sent.
      return delivered_ok;
    });
    // Both are needed: mailed speaks for the transaction and delivered_ok for the mail.
    if (mailed && delivered_ok) {
      ++sent;
    } else {
      spdlog::warn("send-callsheet-email: a mail of link {} was not sent: {}", *link_id,
                   mail_error.empty() && !mailed ? mailed.error().message : mail_error);
      failed.push_back(address);
    }
  }
  // The address list is never empty here, so zero means that every address failed. A partial
  // success is still a 200: with three addresses and one failure, sent is 2 and failed lists the
  // third.
  if (sent == 0) return failure(502, "the call-sheet e-mail could not be sent");
  nlohmann::json answer = {{"sent", sent}};
  if (!failed.empty()) answer["failed"] = failed;
  return http::Response::json(200, answer);
}

}  // namespace reelmark::backend::functions
