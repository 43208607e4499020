/*
 * Answers the admin requests that list, create, read, update and delete accounts. Create and
 * update first pass through read_attributes, which checks and converts the fields before transact
 * is called; the database work then runs in the callback given to transact, which returns either a
 * reply or an error. In Attributes an empty optional means there is nothing to change for that
 * field. Except for deletion, replies about a single account show it as it stands after the
 * request's writes.
 */
#include <charconv>

#include "auth/accounts.hpp"
#include "auth/endpoints.hpp"
#include "auth/password.hpp"
#include "auth/replies.hpp"
#include "auth/request_fields.hpp"
#include "auth/sessions.hpp"

namespace reelmark::backend::auth {
namespace {

// A malformed id and a soft-deleted account end here as well, because find_user reports both as
// not found.
AuthError user_missing() { return {404, "user_not_found", "User not found"}; }

// "24h", "1h30m", "90s" in seconds; nullopt for anything else.
std::optional<long long> parse_duration(std::string_view text) {
  if (text.empty()) return std::nullopt;
  long long total = 0;
  while (!text.empty()) {
    long long amount = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // from_chars stops at the first character that is not a digit. If that is the end of the text,
    // the number has no unit, so "90" is refused, and so is "h", which has no number.
    if (ec != std::errc() || end == text.data() || end == text.data() + text.size()) return std::nullopt;
    const char unit = *end;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    // Amounts add up whatever the order of the units: "1h30m" gives 3600 + 1800 = 5400. In "1.5h"
    // the character after the 1 is taken as the unit, so the text is refused.
    if (unit == 'h') total += amount * 3600;
    else if (unit == 'm') total += amount * 60;
    else if (unit == 's') total += amount;
    else return std::nullopt;
  }
  return total;
}

// The fields both create and update read, checked before any write.
struct Attributes {
  // Already normalised, so it can be stored and compared as it is.
  std::optional<std::string> email;
  std::optional<std::string> password_hash;
  // Only true has an effect on update; false does not withdraw a confirmation.
  std::optional<bool> email_confirm;
  std::optional<json> user_metadata;
  std::optional<json> app_metadata;
  // Either "none" or text that parse_duration accepts; apply_ban depends on this.
  std::optional<std::string> ban_duration;
};

// Stops at the first field that fails. The field readers answer in two layers: the outer one holds
// an error for a bad field, the inner one is empty when there is no value.
std::expected<Attributes, AuthError> read_attributes(Context& ctx, const http::Request& request) {
  auto body = body_object(request);
  if (!body) return std::unexpected(body.error());
  Attributes a;
  auto email = text_field(*body, "email");
  if (!email) return std::unexpected(email.error());
  if (*email) {
    a.email = normalize_email(**email);
    if (!a.email)
      return std::unexpected(errors::validation("Unable to validate email address: invalid format"));
  }
  auto password = text_field(*body, "password");
  if (!password) return std::unexpected(password.error());
  if (*password) {
    // Strength has to be judged on the plain text, since the hash no longer shows it. A value
    // returned here means the password was refused.
    if (auto weak = check_strength(**password, ctx.settings.password))
      return std::unexpected(errors::weak_password(*weak));
    // Hashing here keeps that work out of the transaction, and only the hash is passed on.
    a.password_hash = hash_password(**password);
  }
  auto confirm = bool_field(*body, "email_confirm");
  if (!confirm) return std::unexpected(confirm.error());
  a.email_confirm = *confirm;
  auto user_metadata = object_field(*body, "user_metadata");
  if (!user_metadata) return std::unexpected(user_metadata.error());
  a.user_metadata = *user_metadata;
  auto app_metadata = object_field(*body, "app_metadata");
  if (!app_metadata) return std::unexpected(app_metadata.error());
  a.app_metadata = *app_metadata;
  auto ban = text_field(*body, "ban_duration");
  if (!ban) return std::unexpected(ban.error());
  // "none" is let through by name because parse_duration would refuse it.
  if (*ban && **ban != "none" && !parse_duration(**ban)) {
    return std::unexpected(
        errors::validation("ban_duration must be \"none\" or a duration such as 24h or 90m"));
  }
  a.ban_duration = *ban;
  return a;
}

void apply_ban(Tx& tx, std::string_view user_id, const std::optional<std::string>& ban) {
  // No value leaves a present ban untouched; lifting it takes an explicit "none".
  if (!ban) return;
  if (*ban == "none") {
    tx.run("update auth.users set banned_until = null where id = $1::uuid", {std::string(user_id)});
    return;
  }
  // The dereference relies on read_attributes having parsed the same text. The new end counts from
  // now and replaces the old one, so "24h" sets it 86400 seconds ahead, however long the earlier
  // ban still had to run.
  tx.run("update auth.users set banned_until = now() + make_interval(secs => $2::bigint) where id = $1::uuid",
         {std::string(user_id), std::to_string(*parse_duration(*ban))});
}

}  // namespace

Answer admin_list_users(Context& ctx, const http::Request& request) {
  auto query = query_of(request);
  if (!query) return std::unexpected(query.error());
  // The whole text must be one positive number that fits. A missing value, "abc", "5x", "0" and an
  // overflowing number all give the fallback instead of an error.
  const auto number = [&](const char* name, long long fallback) {
    const auto text = http::query_value(*query, name).value_or("");
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0 ? value : fallback;
  };
  const long long page = number("page", 1);
  const long long per_page = std::min(number("per_page", 50), 1000LL);
  return transact(ctx, [&](Tx& tx) -> Answer {
    // count(*) without grouping yields one row even for an empty table, so the result is read
    // without a test.
    const long long total =
        tx.one("select to_jsonb(count(*)) from auth.users where deleted_at is null")->get<long long>();
    // The id settles the order of accounts created at the same moment; without it, such rows could
    // repeat or go missing between pages. Page 3 with 50 per page skips (3 - 1) * 50 = 100 rows.
    const json rows = tx.all(
        "select to_jsonb(u) from auth.users u where u.deleted_at is null "
        "order by u.created_at, u.id limit $1::bigint offset $2::bigint",
        {std::to_string(per_page), std::to_string((page - 1) * per_page)});
    auto users = json::array();
    // Each row costs one further query for its identities, up to 1000 for the largest page.
    for (const auto& row : rows) users.push_back(user_view_of(tx, row));
    auto response = reply(200, {{"users", users}, {"aud", "authenticated"}});
    response.headers.emplace_back("X-Total-Count", std::to_string(total));
    // Rounds up: 101 accounts at 50 per page give (101 + 49) / 50 = 3 pages. No accounts would
    // give 0, so the last page is at least 1.
    const long long last = std::max(1LL, (total + per_page - 1) / per_page);
    const auto link = [&](long long p, const char* rel) {
      return "</admin/users?page=" + std::to_string(p) + "&per_page=" + std::to_string(per_page) +
             ">; rel=\"" + rel + "\"";
    };
    // "next" is left out on the last page and beyond it, while "last" is sent each time.
    std::string links = page < last ? link(page + 1, "next") + ", " : "";
    links += link(last, "last");
    response.headers.emplace_back("Link", links);
    return response;
  });
}

Answer admin_create_user(Context& ctx, const http::Request& request) {
  auto attributes = read_attributes(ctx, request);
  if (!attributes) return std::unexpected(attributes.error());
  // Attributes leaves the address optional because an update may omit it, so creation has to
  // insist on it here.
  if (!attributes->email)
    return std::unexpected(errors::validation("Creating a user requires an email address"));
  return transact(ctx, [&](Tx& tx) -> Answer {
    // Asked before the insert so that a known address gets its own error.
    if (find_user_by_email(tx, *attributes->email)) return std::unexpected(errors::email_exists());
    const bool confirmed = attributes->email_confirm.value_or(false);
    const std::string user_id = create_user(tx,
                                            {*attributes->email, attributes->password_hash,
                                             attributes->user_metadata.value_or(json::object()),
                                             attributes->app_metadata.value_or(json::object()), confirmed},
                                            "email")
                                    .at("id");
    // An e-mail identity has no outside provider to name its subject, so the account's own id
    // serves as provider_id and as "sub".
    link_identity(tx, user_id, "email", user_id,
                  {{"sub", user_id},
                   {"email", *attributes->email},
                   {"email_verified", confirmed},
                   {"phone_verified", false}});
    apply_ban(tx, user_id, attributes->ban_duration);
    // Read again because the row from create_user predates the identity and the ban.
    return reply(200, load_user_view(tx, user_id));
  });
}

Answer admin_get_user(Context& ctx, std::string_view id) {
  return transact(ctx, [&](Tx& tx) -> Answer {
    const auto row = find_user(tx, id);
    if (!row) return std::unexpected(user_missing());
    return reply(200, user_view_of(tx, *row));
  });
}

Answer admin_update_user(Context& ctx, const http::Request& request, std::string_view id) {
  auto attributes = read_attributes(ctx, request);
  if (!attributes) return std::unexpected(attributes.error());
  return transact(ctx, [&](Tx& tx) -> Answer {
    const auto row = find_user(tx, id);
    if (!row) return std::unexpected(user_missing());
    const std::string user_id(id);
    // Sending the present address back is not a change. Without this test it would reach
    // apply_email_change, which also marks an unconfirmed account as confirmed.
    if (attributes->email && *attributes->email != row->value("email", "")) {
      if (email_taken(tx, *attributes->email, user_id)) return std::unexpected(errors::email_exists());
      apply_email_change(tx, user_id, *attributes->email);
    }
    if (attributes->password_hash) {
      tx.run("update auth.users set encrypted_password = $2, updated_at = now() where id = $1::uuid",
             {user_id, *attributes->password_hash});
    }
    // Comes after the address change, so the confirmation applies to the new address.
    if (attributes->email_confirm.value_or(false)) confirm_email(tx, user_id);
    // Metadata is merged into what is stored: keys not sent stay, and keys sent as null are
    // removed.
    if (attributes->user_metadata) merge_metadata(tx, user_id, "user", *attributes->user_metadata);
    if (attributes->app_metadata) merge_metadata(tx, user_id, "app", *attributes->app_metadata);
    apply_ban(tx, user_id, attributes->ban_duration);
    return reply(200, load_user_view(tx, user_id));
  });
}

Answer admin_delete_user(Context& ctx, const http::Request& request, std::string_view id) {
  auto body = body_object(request);
  if (!body) return std::unexpected(body.error());
  auto soft = bool_field(*body, "should_soft_delete");
  if (!soft) return std::unexpected(soft.error());
  return transact(ctx, [&](Tx& tx) -> Answer {
    const auto row = find_user(tx, id);
    if (!row) return std::unexpected(user_missing());
    // Built before anything is deleted, as the identities and the row could not be read
    // afterwards. The reply therefore shows the account as it was.
    const json view = user_view_of(tx, *row);
    // Without the field the account is deleted outright.
    if (soft->value_or(false)) {
      // The row stays for what refers to it; its credentials and ways in are gone.
      tx.run("delete from auth.identities where user_id = $1::uuid", {std::string(id)});
      end_user_sessions(tx, ctx.ended_sessions, id);
      tx.run("delete from auth.one_time_tokens where user_id = $1::uuid", {std::string(id)});
      // Setting deleted_at hides the row from find_user, and the null email frees the address for
      // a new account.
      tx.run(
          "update auth.users set deleted_at = now(), email = null, encrypted_password = null, "
          "email_change = null, updated_at = now() where id = $1::uuid",
          {std::string(id)});
    } else {
      // The sessions would go with the account anyway; ending them first records them here.
      end_user_sessions(tx, ctx.ended_sessions, id);
      tx.run("delete from auth.users where id = $1::uuid", {std::string(id)});
    }
    return reply(200, view);
  });
}

}  // namespace reelmark::backend::auth
