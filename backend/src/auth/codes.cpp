/*
 * Stores, finds and uses up mailed codes in auth.one_time_tokens and sign-in flows in
 * auth.flow_state. Mailed codes, link tokens, OAuth states and auth codes are stored as SHA-256
 * hashes, and lookups hash the presented value to find the row. A mailed code is issued, locked by
 * link or address, compared, and then deleted or counted as wrong. A flow is created, may have its
 * OAuth state taken, receives an auth code and is later locked by it. Rows past their lifetime are
 * still returned, marked 'expired', so callers must test that field.
 */
#include "auth/codes.hpp"

#include "auth/secrets.hpp"

namespace reelmark::backend::auth {
namespace {

using json = nlohmann::json;

// The link token's hash salts the code's hash, so equal codes of two accounts differ.
std::string otp_hash(std::string_view token_hash, std::string_view otp) {
  return sha256_hex(std::string(token_hash) + ":" + std::string(otp));
}

constexpr std::string_view code_columns =
    "select jsonb_build_object('id', c.id, 'user_id', c.user_id, 'otp_hash', c.otp_hash, "
    "'token_hash', c.token_hash, 'relates_to', c.relates_to, 'flow_state_id', c.flow_state_id, "
    "'redirect_to', c.redirect_to, 'failed_attempts', c.failed_attempts, "
    "'expired', c.expires_at <= now()) from auth.one_time_tokens c ";

// Ends inside an open jsonb_build_object call: the query using it must add the 'expired' field and
// the closing bracket, and must name the table f.
constexpr std::string_view flow_columns =
    "jsonb_build_object('id', f.id, 'user_id', f.user_id, 'code_challenge', f.code_challenge, "
    "'code_challenge_method', f.code_challenge_method, 'authentication_method', "
    "f.authentication_method, 'provider_type', f.provider_type, 'redirect_to', f.redirect_to, "
    "'provider_code_verifier', f.provider_code_verifier, ";

}  // namespace

// These texts are stored as token_type and used to find the row again, so changing one would cut
// off codes already issued.
std::string_view to_string(CodeKind kind) {
  switch (kind) {
    case CodeKind::confirmation:
      return "confirmation";
    case CodeKind::recovery:
      return "recovery";
    case CodeKind::email_change:
      return "email_change";
  }
  return "";
}

// Reads the type of a request, which is not the inverse of to_string: "signup" and "email" both
// mean a confirmation, while "confirmation" itself is not accepted.
std::optional<CodeKind> code_kind_for_type(std::string_view type) {
  if (type == "signup" || type == "email") return CodeKind::confirmation;
  if (type == "recovery") return CodeKind::recovery;
  if (type == "email_change") return CodeKind::email_change;
  return std::nullopt;
}

SentCode issue_code(Tx& tx, const CodeRequest& request) {
  SentCode sent{random_otp(), random_token()};
  // Needed before the insert, as it is both stored for the link lookup and used as the salt of the
  // typed code's hash.
  const std::string token_hash = sha256_hex(sent.link_token);
  // The conflict on user_id and token_type keeps one code per account and kind. A new code
  // overwrites the old one, whose digits and link stop working, and starts again with no failed
  // attempts.
  tx.run(
      "insert into auth.one_time_tokens (user_id, token_type, otp_hash, token_hash, relates_to, "
      "flow_state_id, redirect_to, expires_at) values ($1::uuid, $2, $3, $4, lower($5), $6::uuid, "
      "$7, now() + make_interval(secs => $8::bigint)) on conflict (user_id, token_type) do update "
      "set otp_hash = excluded.otp_hash, token_hash = excluded.token_hash, relates_to = "
      "excluded.relates_to, flow_state_id = excluded.flow_state_id, redirect_to = "
      "excluded.redirect_to, failed_attempts = 0, created_at = now(), expires_at = "
      "excluded.expires_at",
      {request.user_id, std::string(to_string(request.kind)), otp_hash(token_hash, sent.otp), token_hash,
       request.address, request.flow_id, request.redirect_to, std::to_string(request.lifetime.count())});
  return sent;
}

std::optional<json> lock_code_by_link(Tx& tx, CodeKind kind, std::string_view link_token) {
  // for update holds the row until the transaction ends. A second request with the same link
  // waits, and finds nothing if the first one deleted the row.
  return tx.one(std::string(code_columns) + "where c.token_type = $1 and c.token_hash = $2 for update",
                {std::string(to_string(kind)), sha256_hex(link_token)});
}

json lock_codes_by_address(Tx& tx, CodeKind kind, std::string_view address) {
  // Codes of several accounts can be sent to one address, for instance when two of them ask to
  // change to it, so this returns a list, oldest first.
  return tx.all(std::string(code_columns) +
                    "where c.token_type = $1 and c.relates_to = lower($2) order by c.created_at for update",
                {std::string(to_string(kind)), std::string(address)});
}

bool code_matches(const json& row, std::string_view otp) {
  // The row supplies its own salt, so the typed code is hashed again for each candidate row. The
  // comparison takes constant time so that its duration does not tell how much of the hash agreed.
  return equal_in_constant_time(otp_hash(row.value("token_hash", ""), otp), row.value("otp_hash", ""));
}

void count_wrong_code(Tx& tx, const json& row, int max_attempts) {
  // With max_attempts 5, the first four wrong codes raise the count to 4, and the fifth, 4 + 1 >=
  // 5, deletes the code. The row should come from one of the locking lookups so that its count is
  // current, and the caller must commit, or the attempt is not counted.
  if (row.value("failed_attempts", 0) + 1 >= max_attempts) {
    delete_code(tx, row);
    return;
  }
  tx.run("update auth.one_time_tokens set failed_attempts = failed_attempts + 1 where id = $1::uuid",
         {row.value("id", "")});
}

void delete_code(Tx& tx, const json& row) {
  tx.run("delete from auth.one_time_tokens where id = $1::uuid", {row.value("id", "")});
}

std::string create_flow(Tx& tx, const FlowStart& flow) {
  // The id is cast to text so that it comes back as a JSON string. The challenge method is stored
  // only together with a challenge, and the OAuth state only as its hash.
  return tx
      .one(
          "insert into auth.flow_state (user_id, code_challenge, code_challenge_method, "
          "authentication_method, provider_type, redirect_to, oauth_state_hash, "
          "provider_code_verifier, provider_nonce) values ($1::uuid, $2, $3, $4, $5, $6, $7, $8, $9) "
          "returning to_jsonb(id::text)",
          {flow.user_id, flow.code_challenge,
           flow.code_challenge ? std::optional<std::string>(std::string(to_string(flow.method)))
                               : std::nullopt,
           flow.authentication_method, flow.provider, flow.redirect_to,
           flow.oauth_state ? std::optional<std::string>(sha256_hex(*flow.oauth_state)) : std::nullopt,
           flow.provider_code_verifier, flow.provider_nonce})
      ->get<std::string>();
}

// Clearing the state's hash makes it good for one use: a second call with the same state finds no
// row. An expired flow loses its state as well.
std::optional<json> take_oauth_flow(Tx& tx, std::string_view state, std::chrono::seconds lifetime) {
  // The returned row is the one before the update, so it still holds the nonce it clears.
  return tx.one(
      "with taken as (select * from auth.flow_state where oauth_state_hash = $1 for update) "
      "update auth.flow_state u set oauth_state_hash = null, provider_nonce = null, updated_at = now() "
      "from taken f where u.id = f.id returning " +
          std::string(flow_columns) +
          "'provider_nonce', f.provider_nonce, "
          "'expired', f.created_at + make_interval(secs => $2::bigint) <= now())",
      {sha256_hex(state), std::to_string(lifetime.count())});
}

std::string issue_auth_code(Tx& tx, std::string_view flow_id, std::string_view user_id) {
  std::string code = random_token();
  // The account is set here because an OAuth flow can start before it is known. Issuing again
  // replaces the hash, so an earlier code for the same flow stops working.
  tx.run(
      "update auth.flow_state set user_id = $2::uuid, auth_code_hash = $3, auth_code_issued_at = "
      "now(), updated_at = now() where id = $1::uuid",
      {std::string(flow_id), std::string(user_id), sha256_hex(code)});
  return code;
}

std::optional<json> lock_flow_by_code(Tx& tx, std::string_view auth_code, std::chrono::seconds lifetime) {
  // The lifetime runs from the issue of the auth code, not from the start of the flow: with 300
  // seconds, a code issued at 12:00:00 is expired from 12:05:00 on. The lookup does not use the
  // code up; that takes delete_flow in the same transaction, while the row is still locked.
  return tx.one("select " + std::string(flow_columns) +
                    "'expired', f.auth_code_issued_at + make_interval(secs => $2::bigint) <= now()) "
                    "from auth.flow_state f where f.auth_code_hash = $1 for update",
                {sha256_hex(auth_code), std::to_string(lifetime.count())});
}

void delete_flow(Tx& tx, std::string_view flow_id) {
  tx.run("delete from auth.flow_state where id = $1::uuid", {std::string(flow_id)});
}

}  // namespace reelmark::backend::auth
