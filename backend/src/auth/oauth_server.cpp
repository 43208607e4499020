/*
 * Lets registered applications sign users in through the authorization code flow with PKCE. One
 * row of auth.oauth_authorizations carries a request through it: oauth_authorize inserts the row,
 * oauth_authorization and oauth_consent show and decide it, and oauth_token, through code_grant,
 * deletes it in exchange for a session. The table holds only SHA-256 hashes of the request id and
 * the code, so each step hashes what it is handed to find the row. Database work runs inside
 * transact, and the steps that decide a request lock its row first.
 */
#include <sodium.h>

#include <sstream>

#include "auth/accounts.hpp"
#include "auth/current_user.hpp"
#include "auth/endpoints.hpp"
#include "auth/replies.hpp"
#include "auth/request_fields.hpp"
#include "auth/secrets.hpp"
#include "auth/session_answer.hpp"
#include "auth/url.hpp"
#include "http/request_reader.hpp"

namespace reelmark::backend::auth {
namespace {

// An application has ten minutes from its request to the user's decision, and ten more from
// the decision to the code exchange.
constexpr long long authorization_lifetime_seconds = 600;
constexpr std::string_view default_scope = "openid email profile";

// The same code fills two fields of the answer, so error is copied and only the description is
// moved.
AuthError oauth_error(int status, std::string error, std::string description) {
  return {status, error, std::move(description), error};
}

// Used both for an unknown id and for a request that belongs to another user, so the answer does
// not reveal that the id exists.
AuthError authorization_missing() {
  return {404, "oauth_authorization_not_found", "Authorization request not found"};
}

// The application's state goes back with every answer to it.
std::string to_client(std::string_view redirect_uri, Params params, const json& state) {
  // The stored state may be null (none was sent) or empty; both leave the parameter out.
  if (state.is_string() && !state.get<std::string>().empty())
    params.emplace_back("state", state.get<std::string>());
  return with_query(redirect_uri, params);
}

// Splits on whitespace of any length, so a text of blanks gives an empty list.
std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

// True when every scope asked for is among those granted.
bool covers(std::string_view granted, std::string_view asked) {
  // Order and repeats do not matter: a grant of "openid email profile" covers "email openid" but
  // not "email phone". An empty request is covered by any grant.
  const auto have = words(granted);
  return std::ranges::all_of(
      words(asked), [&](const std::string& scope) { return std::ranges::find(have, scope) != have.end(); });
}

// The request (locked) for the user: found, not someone else's, pending and in time.
std::expected<json, AuthError> lock_pending(Tx& tx, std::string_view authorization_id,
                                            std::string_view user_id) {
  // "for update of a" locks the authorization row but not the client's. Two decisions on one
  // request therefore run one after the other, while other requests of the same client go on
  // undisturbed.
  const auto row = tx.one(
      "select jsonb_build_object('id', a.id, 'user_id', a.user_id, 'client_id', a.client_id, "
      "'redirect_uri', a.redirect_uri, 'scope', a.scope, 'state', a.state, 'status', a.status, "
      "'expired', a.expires_at <= now(), 'client', jsonb_build_object('id', c.id, 'name', "
      "c.client_name, 'uri', coalesce(c.client_uri, ''), 'logo_uri', coalesce(c.logo_uri, ''))) "
      "from auth.oauth_authorizations a join auth.oauth_clients c on c.id = a.client_id "
      "where a.authorization_hash = $1 for update of a",
      {sha256_hex(authorization_id)});
  if (!row) return std::unexpected(authorization_missing());
  // A null user_id means that nobody has opened the request yet, so any signed-in user passes.
  // Ownership is checked before expiry and status, so that another user learns neither.
  if (row->at("user_id").is_string() && row->at("user_id").get<std::string>() != user_id) {
    return std::unexpected(authorization_missing());
  }
  if (row->at("expired").get<bool>()) {
    return std::unexpected(
        AuthError{410, "oauth_authorization_expired", "Authorization request has expired"});
  }
  // Approval and denial both move the status away from pending, which makes a decision final. A
  // decided request that has also run out is answered above with 410, not here.
  if (row->at("status") != "pending") {
    return std::unexpected(
        AuthError{400, "oauth_authorization_processed", "Authorization request was already decided"});
  }
  // The row stays locked only until the transaction ends, so the caller must write its decision
  // through the same tx.
  return *row;
}

// Approves the request: its code goes back to the application, and the consent is kept.
std::string approve(Tx& tx, const json& row, std::string_view user_id) {
  // The plain code exists only in the returned address; the row gets its hash, which code_grant
  // looks up.
  const std::string code = random_token();
  // code_issued_at starts the second time window. The exchange measures from it and no longer
  // looks at expires_at.
  tx.run(
      "update auth.oauth_authorizations set status = 'approved', user_id = $2::uuid, code_hash = $3, "
      "code_issued_at = now() where id = $1::uuid",
      {row.at("id").get<std::string>(), std::string(user_id), sha256_hex(code)});
  // There is one consent per user and client, and a new approval replaces its scope instead of
  // adding to it. After "openid email", approving "openid phone" leaves "openid phone", and a
  // later request for email has to ask again.
  tx.run(
      "insert into auth.oauth_consents (user_id, client_id, scope) values ($1::uuid, $2::uuid, $3) "
      "on conflict (user_id, client_id) do update set scope = excluded.scope, granted_at = now()",
      {std::string(user_id), row.at("client_id").get<std::string>(), row.at("scope").get<std::string>()});
  return to_client(row.at("redirect_uri").get<std::string>(), {{"code", code}}, row.at("state"));
}

// The token endpoint takes a form (as OAuth clients send it) or JSON.
std::expected<json, AuthError> token_body(const http::Request& request) {
  auto body = http::read_fields(request);
  // A badly encoded form gets the error code OAuth clients expect; the other read errors share the
  // general refusal of request bodies.
  if (!body && body.error() == http::ReadError::bad_form) {
    return std::unexpected(oauth_error(400, "invalid_request", "The form is not validly encoded"));
  }
  if (!body) return std::unexpected(body_refusal(body.error()));
  return std::move(*body);
}

// A secret of nullopt means that none was sent, which differs from an empty one. code_grant
// refuses a confidential client without a secret and ignores the secret of any other client.
struct ClientCredentials {
  std::string id;
  std::optional<std::string> secret;
};

// client_secret_basic (RFC 6749 2.3.1: form-encoded id and secret in Basic) or the body.
std::expected<ClientCredentials, AuthError> client_credentials(const http::Request& request,
                                                               const json& body) {
  // A Basic header takes precedence: once it is found, client_id and client_secret in the body are
  // not read. A header with another scheme falls through to the body.
  const std::string_view header = request.header("Authorization");
  if (header.size() > 6 && http::iequals(header.substr(0, 6), "basic ")) {
    const std::string_view encoded = header.substr(6);
    std::string decoded(encoded.size(), '\0');
    std::size_t length = 0;
    // Base64 text is longer than the bytes it encodes, so a buffer of the encoded size is enough,
    // and length tells how much of it was filled. With no end pointer given, libsodium fails on
    // trailing characters it cannot decode instead of stopping there.
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(decoded.data()), decoded.size(), encoded.data(),
                          encoded.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
      return std::unexpected(
          oauth_error(401, "invalid_client", "The Basic credentials are not valid Base64"));
    }
    decoded.resize(length);
    // The split comes before the percent-decoding, so an encoded colon stays inside its part:
    // "a%3Ab:c" gives the id "a:b" and the secret "c". Without a colon the whole text is the id
    // and the secret is empty.
    const auto colon = decoded.find(':');
    const auto id = http::percent_decode(decoded.substr(0, colon), true);
    const auto secret = colon == std::string::npos ? std::optional<std::string>("")
                                                   : http::percent_decode(decoded.substr(colon + 1), true);
    if (!id || !secret)
      return std::unexpected(oauth_error(401, "invalid_client", "The Basic credentials are badly encoded"));
    return ClientCredentials{*id, *secret};
  }
  const auto id = body.find("client_id");
  if (id == body.end() || !id->is_string())
    return std::unexpected(oauth_error(401, "invalid_client", "client_id is required"));
  ClientCredentials credentials{id->get<std::string>(), std::nullopt};
  // A client_secret that is not a string counts as not sent.
  if (const auto secret = body.find("client_secret"); secret != body.end() && secret->is_string()) {
    credentials.secret = secret->get<std::string>();
  }
  return credentials;
}

// Absent and non-string members both read as empty, so callers need to test only for emptiness.
std::string field(const json& body, const char* name) {
  const auto it = body.find(name);
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Trades a code for a session. The client is checked first, then the code is deleted, and only
// then are its age, redirect_uri and verifier judged, so a caller who fails as a client does not
// use up the code.
Answer code_grant(Context& ctx, const http::Request& request, const json& body) {
  auto credentials = client_credentials(request, body);
  if (!credentials) return std::unexpected(credentials.error());
  const std::string code = field(body, "code");
  const std::string verifier = field(body, "code_verifier");
  const std::string redirect_uri = field(body, "redirect_uri");
  if (code.empty() || verifier.empty() || redirect_uri.empty()) {
    return std::unexpected(
        oauth_error(400, "invalid_request", "code, code_verifier and redirect_uri are required"));
  }
  // The queries cast the id to uuid, and a malformed one would raise a database error there
  // instead of this answer.
  if (!is_uuid(credentials->id))
    return std::unexpected(oauth_error(401, "invalid_client", "Unknown OAuth client"));
  return transact(ctx, [&](Tx& tx) -> Answer {
    const auto client = tx.one(
        "select jsonb_build_object('secret_hash', client_secret_hash, 'confidential', "
        "client_type = 'confidential') from auth.oauth_clients where id = $1::uuid",
        {credentials->id});
    if (!client) return std::unexpected(oauth_error(401, "invalid_client", "Unknown OAuth client"));
    // A confidential client must prove its secret, compared as a hash in constant time. Other
    // clients rest on the code and its verifier alone.
    if (client->at("confidential").get<bool>() &&
        (!credentials->secret ||
         !equal_in_constant_time(sha256_hex(*credentials->secret), client->value("secret_hash", "")))) {
      return std::unexpected(oauth_error(401, "invalid_client", "The client secret is wrong"));
    }
    // The code is spent by this attempt whatever its outcome.
    const auto grant = tx.one(
        "delete from auth.oauth_authorizations where code_hash = $1 and client_id = $2::uuid "
        "returning jsonb_build_object('user_id', user_id, 'redirect_uri', redirect_uri, 'scope', "
        "scope, 'challenge', code_challenge, 'method', code_challenge_method, 'expired', "
        "code_issued_at + make_interval(secs => $3::bigint) <= now())",
        {sha256_hex(code), credentials->id, std::to_string(authorization_lifetime_seconds)});
    auto refused = oauth_error(400, "invalid_grant", "The authorization code is invalid or has expired");
    // An error would otherwise roll the transaction back and with it the delete, leaving the code
    // open to another try.
    refused.commit = true;
    // No row means an unknown or spent code, or one issued to another client. With the 600
    // seconds, a code issued at 12:00:00 is refused from 12:10:00 on.
    if (!grant || grant->at("expired").get<bool>()) return std::unexpected(refused);
    // The comparison is exact text, so even a trailing slash makes a difference.
    if (grant->at("redirect_uri") != redirect_uri) {
      refused.message = "redirect_uri differs from the one the code was issued for";
      return std::unexpected(refused);
    }
    const auto method = parse_challenge_method(grant->value("method", ""));
    if (!method || !verifier_matches(verifier, grant->value("challenge", ""), *method)) {
      refused.message = "code_verifier does not match the code challenge";
      return std::unexpected(refused);
    }
    const std::string user_id = grant->at("user_id");
    // The user may have gone since approving; the client then gets the general message about the
    // code.
    if (!find_user(tx, user_id)) return std::unexpected(refused);
    // The session is created in the transaction that deleted the code, so both take effect
    // together.
    json session = sign_in(ctx, tx, user_id, "oauth_provider/authorization_code", "oauth_client");
    session["scope"] = grant->at("scope");
    return reply(200, session);
  });
}

}  // namespace

Answer oauth_authorize(Context& ctx, const http::Request& request) {
  auto query = query_of(request);
  if (!query) return std::unexpected(query.error());
  const auto client_id = http::query_value(*query, "client_id").value_or("");
  auto redirect_uri = http::query_value(*query, "redirect_uri");
  const auto state = http::query_value(*query, "state");
  // An absent state is kept apart from an empty one here, though to_client sends neither back.
  const json state_value = state ? json(*state) : json(nullptr);
  std::string scope = http::query_value(*query, "scope").value_or("");
  // A scope of nothing but blanks counts as missing, so the stored scope names at least one word.
  if (words(scope).empty()) scope = default_scope;
  if (!is_uuid(client_id)) return std::unexpected(oauth_error(400, "invalid_client", "Unknown OAuth client"));

  // The plain id travels in the consent page's address, and lock_pending hashes it to find the
  // row.
  const std::string authorization_id = random_token();
  return transact(ctx, [&](Tx& tx) -> Answer {
    const auto client =
        tx.one("select to_jsonb(redirect_uris) from auth.oauth_clients where id = $1::uuid", {client_id});
    if (!client) return std::unexpected(oauth_error(400, "invalid_client", "Unknown OAuth client"));
    // Until the address is known to be the client's, errors are answered here, never sent on.
    if (!redirect_uri && client->size() == 1) redirect_uri = client->at(0).get<std::string>();
    // A client with a single registered address may leave redirect_uri out; one with several must
    // name it. What is sent has to equal a registered entry exactly.
    if (!redirect_uri || std::ranges::find(*client, json(*redirect_uri)) == client->end()) {
      return std::unexpected(
          oauth_error(400, "invalid_request", "redirect_uri is not registered for this client"));
    }
    // The address is now known to be the client's, so this and the next refusal go to the
    // application as redirects with its state. A missing response_type is refused here too.
    if (http::query_value(*query, "response_type") != "code") {
      return redirect(302, to_client(*redirect_uri,
                                     {{"error", "unsupported_response_type"},
                                      {"error_description", "Only the code response type is supported"}},
                                     state_value));
    }
    auto challenge = read_challenge(http::query_value(*query, "code_challenge"),
                                    http::query_value(*query, "code_challenge_method"));
    // Two cases meet here: a challenge that could not be read and one that was not sent. Refusing
    // both makes PKCE compulsory for confidential clients as well, and lets the insert below read
    // the challenge.
    if (!challenge || !*challenge) {
      return redirect(302, to_client(*redirect_uri,
                                     {{"error", "invalid_request"},
                                      {"error_description", "A valid PKCE code_challenge is required"}},
                                     state_value));
    }
    // The insert sets neither status nor user_id. The column defaults must give 'pending' and
    // null, or lock_pending would refuse the new request.
    tx.run(
        "insert into auth.oauth_authorizations (authorization_hash, client_id, redirect_uri, scope, "
        "state, code_challenge, code_challenge_method, expires_at) values ($1, $2::uuid, $3, $4, $5, "
        "$6, $7, now() + make_interval(secs => $8::bigint))",
        {sha256_hex(authorization_id), client_id, *redirect_uri, scope, state, (*challenge)->text,
         std::string(to_string((*challenge)->method)), std::to_string(authorization_lifetime_seconds)});
    return redirect(
        302, with_query(ctx.settings.site_url + "/oauth/consent", {{"authorization_id", authorization_id}}));
  });
}

// Gives the consent page what it shows, or, when an earlier consent suffices, the address to go on
// to. The page tells the two apart by redirect_url, which only the second answer has.
Answer oauth_authorization(Context& ctx, const http::Request& request, std::string_view id) {
  auto current = current_user(ctx, request);
  if (!current) return std::unexpected(current.error());
  return transact(ctx, [&](Tx& tx) -> Answer {
    auto user = load_current(tx, *current);
    if (!user) return std::unexpected(user.error());
    auto row = lock_pending(tx, id, current->user_id);
    if (!row) return std::unexpected(row.error());
    const auto consent = tx.one(
        "select to_jsonb(scope) from auth.oauth_consents where user_id = $1::uuid and client_id = $2::uuid",
        {current->user_id, row->at("client_id").get<std::string>()});
    // The user is not asked again if the kept consent includes every scope of this request; one
    // new scope is enough to bring the question back.
    if (consent && covers(consent->get<std::string>(), row->at("scope").get<std::string>())) {
      return reply(200, {{"redirect_url", approve(tx, *row, current->user_id)}});
    }
    // The first user to open the request is the one it is for.
    tx.run("update auth.oauth_authorizations set user_id = $2::uuid where id = $1::uuid",
           {row->at("id").get<std::string>(), current->user_id});
    return reply(200, {{"authorization_id", std::string(id)},
                       {"redirect_uri", row->at("redirect_uri")},
                       {"client", row->at("client")},
                       {"user", {{"id", current->user_id}, {"email", user->value("email", "")}}},
                       {"scope", row->at("scope")}});
  });
}

// Records the user's decision. The action is checked before the transaction starts, so a malformed
// body never locks the request.
Answer oauth_consent(Context& ctx, const http::Request& request, std::string_view id) {
  auto current = current_user(ctx, request);
  if (!current) return std::unexpected(current.error());
  auto body = body_object(request);
  if (!body) return std::unexpected(body.error());
  auto action = text_field(*body, "action");
  if (!action) return std::unexpected(action.error());
  if (*action != "approve" && *action != "deny") {
    return std::unexpected(errors::validation("action must be approve or deny"));
  }
  return transact(ctx, [&](Tx& tx) -> Answer {
    if (auto user = load_current(tx, *current); !user) return std::unexpected(user.error());
    auto row = lock_pending(tx, id, current->user_id);
    if (!row) return std::unexpected(row.error());
    if (*action == "approve") return reply(200, {{"redirect_url", approve(tx, *row, current->user_id)}});
    // The denied row stays, so a second decision is answered as already made. It has no code to
    // exchange, and an earlier consent for the client is left as it was.
    tx.run("update auth.oauth_authorizations set status = 'denied', user_id = $2::uuid where id = $1::uuid",
           {row->at("id").get<std::string>(), current->user_id});
    // A refusal is still a 200 here: the page gets an address to go to, and the application reads
    // access_denied from it.
    return reply(200, {{"redirect_url", to_client(row->at("redirect_uri").get<std::string>(),
                                                  {{"error", "access_denied"},
                                                   {"error_description", "The user refused the request"}},
                                                  row->at("state"))}});
  });
}

Answer oauth_token(Context& ctx, const http::Request& request) {
  auto body = token_body(request);
  if (!body) return std::unexpected(body.error());
  // A missing grant_type reads as empty and ends in unsupported_grant_type.
  const std::string grant = field(*body, "grant_type");
  if (grant == "authorization_code") return code_grant(ctx, request, *body);
  if (grant == "refresh_token") return refresh_grant(ctx, *body);
  return std::unexpected(
      oauth_error(400, "unsupported_grant_type", "Use authorization_code or refresh_token"));
}

}  // namespace reelmark::backend::auth
