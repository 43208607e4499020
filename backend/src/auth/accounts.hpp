#pragma once
// Accounts and their identities in the auth schema.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "auth/store.hpp"

namespace reelmark::backend::auth {

struct NewUser {
  std::string email;
  std::optional<std::string> password_hash;
  nlohmann::json user_metadata = nlohmann::json::object();
  nlohmann::json app_metadata = nlohmann::json::object();
  bool confirmed = false;
};

// Rows are auth.users as to_jsonb gives them; deleted accounts are never found.
[[nodiscard]] std::optional<nlohmann::json> find_user(Tx& tx, std::string_view id);
[[nodiscard]] std::optional<nlohmann::json> find_user_by_email(Tx& tx, std::string_view email);
// The client's user object for an account that exists.
[[nodiscard]] nlohmann::json load_user_view(Tx& tx, std::string_view id);
[[nodiscard]] nlohmann::json user_view_of(Tx& tx, const nlohmann::json& user_row);

// Inserts the account; app_metadata gains provider and providers.
nlohmann::json create_user(Tx& tx, const NewUser& user, std::string_view provider);
// Adds (or refreshes) one identity and records the provider in the account's app_metadata.
void link_identity(Tx& tx, std::string_view user_id, std::string_view provider, std::string_view provider_id,
                   const nlohmann::json& identity_data);
// The account behind a provider's subject, if any.
[[nodiscard]] std::optional<nlohmann::json> find_user_by_identity(Tx& tx, std::string_view provider,
                                                                  std::string_view provider_id);
// Stamps the account's (and the identity's) last sign-in.
void record_sign_in(Tx& tx, std::string_view user_id, std::string_view provider);

// Merges a metadata object into a JSON column; keys set to null are removed.
void merge_metadata(Tx& tx, std::string_view user_id, std::string_view column, const nlohmann::json& patch);

// True when a live account other than user_id has this address.
[[nodiscard]] bool email_taken(Tx& tx, std::string_view email, std::string_view user_id);

// The ending of an e-mail change or a confirmation: sets e-mail, confirmation time and the
// e-mail identity together.
void confirm_email(Tx& tx, std::string_view user_id);
void apply_email_change(Tx& tx, std::string_view user_id, std::string_view new_email);

// The trimmed, lower-cased address when it is a plausible e-mail address.
[[nodiscard]] std::optional<std::string> normalize_email(std::string_view text);
// True for the canonical 8-4-4-4-12 hex form.
[[nodiscard]] bool is_uuid(std::string_view text);

}  // namespace reelmark::backend::auth
