/*
 * Reads and writes accounts in auth.users and their identities in auth.identities, as SQL run in
 * the caller's transaction. Lookups built on live_user give the account row as JSON with an
 * is_banned flag, and user_view_of joins such a row with its identities into the object clients
 * receive. An address is held in both tables, so confirming or changing it writes the account
 * first and the e-mail identity after it. normalize_email and is_uuid touch no database; they
 * check text before it is used in a query.
 */
#include "auth/accounts.hpp"

#include <algorithm>
#include <cctype>

#include "auth/user_view.hpp"

namespace reelmark::backend::auth {
namespace {

using json = nlohmann::json;

// is_banned is computed here so callers need not compare timestamps themselves.
constexpr std::string_view live_user =
    "select to_jsonb(u) || jsonb_build_object('is_banned', coalesce(u.banned_until > now(), false)) "
    "from auth.users u where u.deleted_at is null ";

void set_email_identity(Tx& tx, std::string_view user_id, std::string_view email, bool verified) {
  // The || operator replaces just the two named keys, so the rest of identity_data stays. An
  // account without an 'email' identity matches no row and nothing changes.
  tx.run(
      "update auth.identities set identity_data = identity_data || jsonb_build_object("
      "'email', $2::text, 'email_verified', $3::boolean), updated_at = now() "
      "where user_id = $1::uuid and provider = 'email'",
      {std::string(user_id), std::string(email), verified ? "true" : "false"});
}

}  // namespace

std::optional<json> find_user(Tx& tx, std::string_view id) {
  // PostgreSQL raises an error when the ::uuid cast meets malformed text, which would spoil the
  // whole transaction. Tested here, such an id simply counts as not found.
  if (!is_uuid(id)) return std::nullopt;
  // live_user ends inside an open where clause with a trailing space, so a lookup appends its own
  // condition starting with "and".
  return tx.one(std::string(live_user) + "and u.id = $1::uuid", {std::string(id)});
}

std::optional<json> find_user_by_email(Tx& tx, std::string_view email) {
  return tx.one(std::string(live_user) + "and lower(u.email) = lower($1)", {std::string(email)});
}

// The account is taken as passed in, while the identities are read now. Writes made after the row
// was fetched do not show in the account's part; load_user_view reads both afresh.
json user_view_of(Tx& tx, const json& user_row) {
  const auto identities =
      tx.all("select to_jsonb(i) from auth.identities i where i.user_id = $1::uuid order by i.created_at",
             {user_row.value("id", "")});
  return user_view(user_row, identities);
}

json load_user_view(Tx& tx, std::string_view id) {
  const auto row = find_user(tx, id);
  return row ? user_view_of(tx, *row) : json(nullptr);
}

json create_user(Tx& tx, const NewUser& user, std::string_view provider) {
  json app = user.app_metadata.is_object() ? user.app_metadata : json::object();
  // Written after the caller's metadata is copied, so a "provider" or "providers" key in it is
  // overwritten.
  app["provider"] = provider;
  app["providers"] = json::array({provider});
  // Inserting one row with returning yields that row whenever it succeeds, hence the dereference
  // without a test. The case has no else, so an unconfirmed account gets a null
  // email_confirmed_at.
  return *tx.one(
      "insert into auth.users (email, encrypted_password, raw_user_meta_data, raw_app_meta_data, "
      "email_confirmed_at) values ($1, $2, $3::jsonb, $4::jsonb, "
      "case when $5::boolean then now() end) returning to_jsonb(users.*)",
      {user.email, user.password_hash, user.user_metadata.dump(), app.dump(),
       user.confirmed ? "true" : "false"});
}

void link_identity(Tx& tx, std::string_view user_id, std::string_view provider, std::string_view provider_id,
                   const json& identity_data) {
  // user_id is not in the update list, so an identity that already exists stays with its present
  // account and only its data and times are refreshed.
  tx.run(
      "insert into auth.identities (provider_id, user_id, identity_data, provider, last_sign_in_at) "
      "values ($1, $2::uuid, $3::jsonb, $4, now()) on conflict (provider_id, provider) do update "
      "set identity_data = excluded.identity_data, last_sign_in_at = now(), updated_at = now()",
      {std::string(provider_id), std::string(user_id), identity_data.dump(), std::string(provider)});
  // The union drops duplicates: linking "email" to an account that lists ["email"] leaves the list
  // as it is. A missing list counts as empty.
  tx.run(
      "update auth.users set raw_app_meta_data = jsonb_set(raw_app_meta_data, '{providers}', "
      "(select coalesce(jsonb_agg(distinct p), '[]'::jsonb) from (select jsonb_array_elements_text("
      "coalesce(raw_app_meta_data -> 'providers', '[]'::jsonb)) p union select $2) s)), "
      "updated_at = now() where id = $1::uuid",
      {std::string(user_id), std::string(provider)});
}

std::optional<json> find_user_by_identity(Tx& tx, std::string_view provider, std::string_view provider_id) {
  // The subquery must give at most one row, which holds because link_identity keeps each provider
  // and provider_id pair unique through its conflict target. With no such identity it gives null,
  // and u.id = null matches nothing.
  return tx.one(
      std::string(live_user) +
          "and u.id = (select user_id from auth.identities where provider = $1 and provider_id = $2)",
      {std::string(provider), std::string(provider_id)});
}

void record_sign_in(Tx& tx, std::string_view user_id, std::string_view provider) {
  tx.run("update auth.users set last_sign_in_at = now(), updated_at = now() where id = $1::uuid",
         {std::string(user_id)});
  tx.run("update auth.identities set last_sign_in_at = now() where user_id = $1::uuid and provider = $2",
         {std::string(user_id), std::string(provider)});
}

void merge_metadata(Tx& tx, std::string_view user_id, std::string_view column, const json& patch) {
  // Only the two metadata columns are ever named here; the name is not caller input.
  const std::string name = column == "app" ? "raw_app_meta_data" : "raw_user_meta_data";
  // The merge is shallow: {"a":1,"b":2} patched with {"a":null,"c":3} becomes {"b":2,"c":3}, but a
  // nested object in the patch replaces the old one whole. jsonb_strip_nulls works on the merged
  // result at every depth, so null fields stored earlier go too.
  tx.run("update auth.users set " + name + " = jsonb_strip_nulls(" + name +
             " || $2::jsonb), updated_at = now() where id = $1::uuid",
         {std::string(user_id), patch.dump()});
}

// Accounts soft-deleted by admin_delete_user need no extra condition here: their email is null,
// which equals nothing.
bool email_taken(Tx& tx, std::string_view email, std::string_view user_id) {
  return tx
      .one(
          "select to_jsonb(true) from auth.users where lower(email) = lower($1) "
          "and id <> $2::uuid limit 1",
          {std::string(email), std::string(user_id)})
      .has_value();
}

void confirm_email(Tx& tx, std::string_view user_id) {
  // coalesce keeps the first confirmation time, so confirming again does not move it.
  tx.run(
      "update auth.users set email_confirmed_at = coalesce(email_confirmed_at, now()), "
      "updated_at = now() where id = $1::uuid",
      {std::string(user_id)});
  tx.run(
      "update auth.identities set identity_data = identity_data || '{\"email_verified\": true}' "
      "where user_id = $1::uuid and provider = 'email'",
      {std::string(user_id)});
}

void apply_email_change(Tx& tx, std::string_view user_id, std::string_view new_email) {
  // An account that was never confirmed becomes confirmed by the change; one that was keeps its
  // earlier time.
  tx.run(
      "update auth.users set email = $2, email_change = null, email_change_sent_at = null, "
      "email_confirmed_at = coalesce(email_confirmed_at, now()), updated_at = now() "
      "where id = $1::uuid",
      {std::string(user_id), std::string(new_email)});
  set_email_identity(tx, user_id, new_email, true);
}

std::optional<std::string> normalize_email(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  if (text.empty() || text.size() > 255) return std::nullopt;
  // One '@', no white space or control characters, and a dot in the domain.
  if (std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) {
    return std::nullopt;
  }
  const auto at = text.find('@');
  if (at == 0 || at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) {
    return std::nullopt;
  }
  const auto domain = text.substr(at + 1);
  const auto dot = domain.find('.');
  // The order of the tests matters: an empty domain has no dot, so it is refused before back() is
  // called on it. "a@.b", "a@b" and "a@b." all fail here.
  if (dot == 0 || dot == std::string_view::npos || domain.back() == '.') return std::nullopt;
  std::string out(text);
  std::ranges::transform(out, out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool is_uuid(std::string_view text) {
  if (text.size() != 36) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The groups of 8, 4, 4, 4 and 12 digits put dashes at 8, 13, 18 and 23, and 32 digits plus 4
    // dashes make the 36 characters tested above.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

}  // namespace reelmark::backend::auth
