/*
 * Turns database rows into the JSON a client receives: the user object with its identities, the
 * claims of an access token and the session answer. The functions do no input or output and keep
 * no state; time, lifetime and session come in through TokenContext. Passing the same context to
 * access_claims and session_view makes the token and the answer around it agree on the expiry.
 */
#include "auth/user_view.hpp"

namespace reelmark::backend::auth {
namespace {

using json = nlohmann::json;

// Drops fractions of a second: 1700000000.9 becomes 1700000000.
std::int64_t seconds_since_epoch(std::chrono::system_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
}

// Copies a field when the row holds a value for it.
void copy_present(json& out, const json& row, const char* from, const char* to) {
  if (const auto it = row.find(from); it != row.end() && !it->is_null()) out[to] = *it;
}

json text_or_empty(const json& row, const char* name) {
  // Unlike value() with a default, which steps in only when the key is missing, this also turns a
  // null column into a string.
  const auto it = row.find(name);
  return it != row.end() && it->is_string() ? *it : json("");
}

json identity_view(const json& row) {
  // Mind the names: the row's own id goes out as identity_id, while id carries provider_id.
  json out = {{"identity_id", row.value("id", "")},
              {"id", row.value("provider_id", "")},
              {"user_id", row.value("user_id", "")},
              {"identity_data", row.value("identity_data", json::object())},
              {"provider", row.value("provider", "")}};
  for (const char* field : {"last_sign_in_at", "created_at", "updated_at", "email"}) {
    copy_present(out, row, field, field);
  }
  return out;
}

}  // namespace

json user_view(const json& user_row, const json& identity_rows) {
  json out = {{"id", user_row.value("id", "")},
              {"aud", user_row.value("aud", "authenticated")},
              {"role", user_row.value("role", "authenticated")},
              {"email", text_or_empty(user_row, "email")},
              {"phone", text_or_empty(user_row, "phone")},
              {"app_metadata", user_row.value("raw_app_meta_data", json::object())},
              {"user_metadata", user_row.value("raw_user_meta_data", json::object())},
              {"is_anonymous", user_row.value("is_anonymous", false)}};
  // Fields without a value are left out of the object instead of being sent as null.
  for (const char* field : {"email_confirmed_at", "phone_confirmed_at", "confirmed_at",
                            "confirmation_sent_at", "recovery_sent_at", "email_change_sent_at", "invited_at",
                            "last_sign_in_at", "banned_until", "created_at", "updated_at", "deleted_at"}) {
    copy_present(out, user_row, field, field);
  }
  copy_present(out, user_row, "email_change", "new_email");
  auto identities = json::array();
  // Anything but an array, such as null for no rows, still gives an empty identities list.
  if (identity_rows.is_array()) {
    for (const auto& row : identity_rows) identities.push_back(identity_view(row));
  }
  out["identities"] = std::move(identities);
  return out;
}

json access_claims(const json& user_row, const TokenContext& ctx) {
  // Read once, so exp minus iat is exactly the lifetime: with 3600 s, iat 1700000000 gives exp
  // 1700003600. aud and role below are fixed, whereas user_view takes them from the row.
  const auto iat = seconds_since_epoch(ctx.now);
  return {{"iss", ctx.issuer},
          {"aud", "authenticated"},
          {"sub", user_row.value("id", "")},
          {"exp", iat + ctx.lifetime.count()},
          {"iat", iat},
          {"email", text_or_empty(user_row, "email")},
          {"phone", text_or_empty(user_row, "phone")},
          {"app_metadata", user_row.value("raw_app_meta_data", json::object())},
          {"user_metadata", user_row.value("raw_user_meta_data", json::object())},
          {"role", "authenticated"},
          {"aal", "aal1"},
          {"amr", ctx.amr},
          {"session_id", ctx.session_id},
          {"is_anonymous", user_row.value("is_anonymous", false)}};
}

json session_view(std::string_view access_token, std::string_view refresh_token, const TokenContext& ctx,
                  json user) {
  // expires_at follows the same sum as the exp claim, so both must be built from one ctx.
  return {{"access_token", access_token},
          {"token_type", "bearer"},
          {"expires_in", ctx.lifetime.count()},
          {"expires_at", seconds_since_epoch(ctx.now) + ctx.lifetime.count()},
          {"refresh_token", refresh_token},
          {"user", std::move(user)}};
}

}  // namespace reelmark::backend::auth
