#pragma once
// Codes sent by e-mail (one live code per account and kind) and PKCE/OAuth flows in progress.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "auth/pkce.hpp"
#include "auth/store.hpp"

namespace reelmark::backend::auth {

// Stored kinds of e-mail code.
enum class CodeKind { confirmation, recovery, email_change };
[[nodiscard]] std::string_view to_string(CodeKind kind);
// The client's verification type ("signup", "email", "recovery", "email_change").
[[nodiscard]] std::optional<CodeKind> code_kind_for_type(std::string_view type);

struct SentCode {
  std::string otp;         // six digits for typing
  std::string link_token;  // the token in the e-mail's link
};

struct CodeRequest {
  std::string user_id;
  CodeKind kind = CodeKind::confirmation;
  std::string address;  // where the code goes
  std::optional<std::string> flow_id;
  std::string redirect_to;
  std::chrono::seconds lifetime{3600};
};

// Replaces the account's live code of that kind.
SentCode issue_code(Tx& tx, const CodeRequest& request);

// The live code row (locked) behind a link token.
[[nodiscard]] std::optional<nlohmann::json> lock_code_by_link(Tx& tx, CodeKind kind,
                                                              std::string_view link_token);
// The live code rows (locked) sent to an address: one, except when two accounts asked to move
// to the same new address.
[[nodiscard]] nlohmann::json lock_codes_by_address(Tx& tx, CodeKind kind, std::string_view address);
// Whether the typed code is the row's.
[[nodiscard]] bool code_matches(const nlohmann::json& row, std::string_view otp);
// Counts a wrong code; the code stops working after max_attempts.
void count_wrong_code(Tx& tx, const nlohmann::json& row, int max_attempts);
void delete_code(Tx& tx, const nlohmann::json& row);

struct FlowStart {
  std::optional<std::string> user_id;
  std::optional<std::string> code_challenge;
  ChallengeMethod method = ChallengeMethod::s256;
  std::string authentication_method;  // "email/signup", "recovery", "email_change", "oauth"
  std::string provider;               // "email" or the OAuth provider's name
  std::string redirect_to;
  std::optional<std::string> oauth_state;
  std::optional<std::string> provider_code_verifier;
  // Sent with the authorization request; the provider's ID token must carry it back.
  std::optional<std::string> provider_nonce;
};
// Returns the flow's id.
std::string create_flow(Tx& tx, const FlowStart& flow);
// Takes the OAuth flow a provider's callback names: its state and its nonce work only once (the
// row has the nonce, now cleared, and an "expired" flag).
[[nodiscard]] std::optional<nlohmann::json> take_oauth_flow(Tx& tx, std::string_view state,
                                                            std::chrono::seconds lifetime);
// Gives the flow its user and a fresh authorization code, which it returns.
std::string issue_auth_code(Tx& tx, std::string_view flow_id, std::string_view user_id);
// The flow (locked) behind an authorization code, with an "expired" flag.
[[nodiscard]] std::optional<nlohmann::json> lock_flow_by_code(Tx& tx, std::string_view auth_code,
                                                              std::chrono::seconds lifetime);
void delete_flow(Tx& tx, std::string_view flow_id);

}  // namespace reelmark::backend::auth
