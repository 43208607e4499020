/*
 * Signs users in through an outside OpenID Connect provider. authorize stores a flow row holding
 * fresh random values and sends the browser to the provider; oauth_callback finds that row again
 * by its state, trades the code for tokens, checks the ID token and maps the provider's user to an
 * account. The flow row is the only link between the two requests. The result goes to the client's
 * redirect address, as a one-time code when the client sent a PKCE challenge and otherwise as a
 * session in the fragment.
 */
#include <spdlog/spdlog.h>

#include "auth/accounts.hpp"
#include "auth/codes.hpp"
#include "auth/endpoints.hpp"
#include "auth/jwks.hpp"
#include "auth/oidc.hpp"
#include "auth/replies.hpp"
#include "auth/request_fields.hpp"
#include "auth/secrets.hpp"
#include "auth/session_answer.hpp"
#include "auth/url.hpp"
#include "http/request_reader.hpp"
#include "tokens/jwt.hpp"

namespace reelmark::backend::auth {
namespace {

// Used both when sending the user to the provider and when exchanging the code; OAuth requires the
// two values to be the same.
std::string callback_url(const Context& ctx) { return ctx.settings.external_url + "/auth/v1/callback"; }

// Answers failures once the flow is known, so the user lands back at the client instead of on a
// bare error reply. The same three fields go into both parts of the address.
http::Response callback_failure(const std::string& target, const std::string& error, const std::string& code,
                                const std::string& description) {
  // The client reads errors from the query (PKCE) and the fragment (implicit flow).
  const Params params = {{"error", error}, {"error_code", code}, {"error_description", description}};
  return redirect(302, with_fragment(with_query(target, params), params));
}

// The account behind the provider's user: its identity, else the account with the same
// verified address (linked now), else a new account.
std::expected<std::string, AuthError> account_for(Tx& tx, std::string_view provider,
                                                  const ProviderUser& who) {
  const std::optional<std::string> email = who.email ? normalize_email(*who.email) : std::nullopt;
  // Starts from all the provider's claims, then overwrites the fields the service relies on with
  // the values already read into who.
  json identity = who.claims;
  identity["sub"] = who.subject;
  identity["iss"] = who.claims.value("iss", "");
  if (email) identity["email"] = *email;
  identity["email_verified"] = who.email_verified;
  // The provider's subject is tried before the address, so a user who changed e-mail at the
  // provider still reaches the same account, and one already linked needs no e-mail at all.
  if (const auto user = find_user_by_identity(tx, provider, who.subject)) {
    if (user->value("is_banned", false))
      return std::unexpected(AuthError{400, "user_banned", "User is banned"});
    const std::string id = user->at("id");
    link_identity(tx, id, provider, who.subject, identity);
    return id;
  }
  if (!email)
    return std::unexpected(
        AuthError{400, "validation_failed", "Error getting user email from external provider"});
  // From here on the address decides which account is meant. Without this check, a provider
  // account that merely names someone's address would be joined to that person's account.
  if (!who.email_verified) {
    return std::unexpected(
        AuthError{400, "provider_email_needs_verification",
                  "The e-mail address of this " + std::string(provider) + " account is not verified"});
  }
  std::string id;
  if (const auto existing = find_user_by_email(tx, *email)) {
    if (existing->value("is_banned", false))
      return std::unexpected(AuthError{400, "user_banned", "User is banned"});
    id = existing->at("id");
    if (existing->at("email_confirmed_at").is_null()) {
      // Nobody proved this address when the password was set; whoever set it must not gain
      // the account now that the provider vouches for the address.
      tx.run("update auth.users set encrypted_password = null where id = $1::uuid", {id});
      // One-time tokens issued for the unproven account go along with its password, so none of
      // them can still be used on it.
      tx.run("delete from auth.one_time_tokens where user_id = $1::uuid", {id});
    }
    confirm_email(tx, id);
  } else {
    json metadata = {{"iss", identity["iss"]},
                     {"sub", who.subject},
                     {"provider_id", who.subject},
                     {"email", *email},
                     {"email_verified", true}};
    // Copies each claim under the names listed for it, and only if it is text: a name of "Ann"
    // fills both full_name and name, while a missing picture leaves avatar_url and picture out.
    for (const auto& [from, to] : {std::pair{"name", "full_name"},
                                   {"name", "name"},
                                   {"picture", "avatar_url"},
                                   {"picture", "picture"}}) {
      if (const auto it = who.claims.find(from); it != who.claims.end() && it->is_string()) {
        metadata[to] = *it;
      }
    }
    id = create_user(tx, {*email, std::nullopt, metadata, json::object(), true}, provider).at("id");
  }
  link_identity(tx, id, provider, who.subject, identity);
  return id;
}

}  // namespace

// Checks the whole request before it opens a transaction, so a refused request leaves no flow row
// behind.
Answer authorize(Context& ctx, const http::Request& request) {
  auto query = query_of(request);
  if (!query) return std::unexpected(query.error());
  const auto name = http::query_value(*query, "provider").value_or("");
  const auto provider = ctx.settings.providers.find(name);
  if (provider == ctx.settings.providers.end()) {
    return std::unexpected(errors::validation("Unsupported provider: provider is not enabled"));
  }
  // This challenge is the client's own and covers the step between client and this service; the
  // verifier made below covers the step between this service and the provider. A request without
  // one yields an empty optional, which later selects the implicit flow.
  auto challenge = read_challenge(http::query_value(*query, "code_challenge"),
                                  http::query_value(*query, "code_challenge_method"));
  if (!challenge) return std::unexpected(challenge.error());
  const std::string redirect_to = redirect_target(ctx, http::query_value(*query, "redirect_to"));
  std::string scopes = provider->second.scopes;
  // Extra scopes add to the configured ones and cannot replace them: "openid" with an extra
  // "email" becomes "openid email".
  if (const auto extra = http::query_value(*query, "scopes"); extra && !extra->empty())
    scopes += " " + *extra;
  const bool skip_redirect = http::query_value(*query, "skip_http_redirect") == "true";

  // The three values have separate jobs: the state comes back through the browser and finds the
  // flow, the verifier is held back until the code exchange, and the nonce must come back inside
  // the ID token.
  const std::string state = random_token();
  const std::string verifier = random_token();
  const std::string nonce = random_token();
  return transact(ctx, [&](Tx& tx) -> Answer {
    FlowStart flow;
    if (*challenge) {
      flow.code_challenge = (*challenge)->text;
      flow.method = (*challenge)->method;
    }
    flow.authentication_method = "oauth";
    flow.provider = name;
    flow.redirect_to = redirect_to;
    flow.oauth_state = state;
    flow.provider_code_verifier = verifier;
    flow.provider_nonce = nonce;
    (void)create_flow(tx, flow);
    // Only the hash of the verifier goes into this address, so seeing the address is not enough to
    // redeem the provider's code.
    const std::string location =
        with_query(provider->second.authorization_endpoint, {{"response_type", "code"},
                                                             {"client_id", provider->second.client_id},
                                                             {"redirect_uri", callback_url(ctx)},
                                                             {"scope", scopes},
                                                             {"state", state},
                                                             {"nonce", nonce},
                                                             {"code_challenge", sha256_base64url(verifier)},
                                                             {"code_challenge_method", "S256"}});
    // For clients that open the address themselves, the same location is returned as JSON; the
    // flow row is stored either way.
    if (skip_redirect) return reply(200, {{"url", location}});
    return redirect(302, location);
  });
}

// Runs in a fixed order: take the flow, rule out expiry and provider errors, exchange the code,
// verify the ID token, fetch the user info, and only then touch accounts. After the flow is taken,
// failures go through callback_failure and drop the flow.
Answer oauth_callback(Context& ctx, const http::Request& request) {
  auto query = query_of(request);
  if (!query) return std::unexpected(query.error());
  // Providers answering with response_mode=form_post send the same fields in the body.
  if (request.method == "POST") {
    auto form = http::read_form(request);
    if (!form) return std::unexpected(errors::validation("The callback form is not validly encoded"));
    query->insert(query->end(), form->begin(), form->end());
  }
  const auto state = http::query_value(*query, "state").value_or("");
  if (state.empty())
    return std::unexpected(AuthError{400, "bad_oauth_callback", "OAuth state parameter missing"});

  // Taking the flow is its own transaction: the state must be spent even when the exchange
  // with the provider fails, and no database connection waits on the provider.
  json flow;
  // The lambda can only return an Answer, so the row leaves through the captured flow, and the
  // empty response merely means success.
  auto taken = transact(ctx, [&](Tx& tx) -> Answer {
    auto row = take_oauth_flow(tx, state, ctx.settings.flow_state_expiry);
    if (!row) return std::unexpected(AuthError{400, "bad_oauth_state", "OAuth callback with invalid state"});
    flow = std::move(*row);
    return http::Response{};
  });
  // Without a flow there is no known redirect address, so this error is answered directly.
  if (!taken) return taken;

  const std::string flow_id = flow.at("id");
  const std::string target = flow.value("redirect_to", ctx.settings.site_url);
  // The outcome is ignored on purpose: a failed cleanup must not replace the answer the user is
  // about to get.
  const auto forget_flow = [&] {
    (void)transact(ctx, [&](Tx& tx) -> Answer {
      delete_flow(tx, flow_id);
      return http::Response{};
    });
  };
  if (flow.at("expired").get<bool>()) {
    forget_flow();
    return callback_failure(target, "invalid_request", "flow_state_expired",
                            "The sign-in took too long. Please try again.");
  }
  if (const auto error = http::query_value(*query, "error")) {
    forget_flow();
    return callback_failure(
        target, *error, "provider_error",
        http::query_value(*query, "error_description").value_or("The provider refused the sign-in"));
  }
  // The provider comes from the stored flow and not from the request, so a callback cannot switch
  // to another one. It may have left the settings since the flow began, hence the lookup.
  const std::string provider_name = flow.value("provider_type", "");
  const auto provider = ctx.settings.providers.find(provider_name);
  const auto code = http::query_value(*query, "code").value_or("");
  if (provider == ctx.settings.providers.end() || code.empty()) {
    forget_flow();
    return callback_failure(target, "invalid_request", "bad_oauth_callback",
                            "OAuth callback with missing authorization code");
  }
  // The detailed reason goes to the log; the client sees only a general message.
  const auto failed = [&](const std::string& why) {
    spdlog::warn("auth: sign-in with {} failed: {}", provider_name, why);
    forget_flow();
    return callback_failure(target, "server_error", "bad_oauth_callback",
                            "Could not finish the sign-in with " + provider_name);
  };
  auto issued =
      exchange_code(provider->second, code, callback_url(ctx), flow.value("provider_code_verifier", ""));
  if (!issued) return failed(issued.error());
  // Nothing the provider says is believed before its ID token holds for this very sign-in.
  auto id_claims = ctx.provider_keys->verify(provider_name, provider->second, issued->id_token,
                                             text_member(flow, "provider_nonce"), tokens::unix_now());
  // Missing keys say nothing about the token, so this counts as a server error, while a token that
  // was checked and refused becomes access_denied below.
  if (!id_claims && id_claims.error().kind == IdTokenError::Kind::keys_unavailable) {
    return failed(id_claims.error().message);
  }
  if (!id_claims) {
    spdlog::warn("auth: refused the ID token of {}: {}", provider_name, id_claims.error().message);
    forget_flow();
    return callback_failure(
        target, "access_denied", "bad_id_token",
        "The sign-in with " + provider_name + " was refused: " + id_claims.error().message);
  }
  auto userinfo = fetch_userinfo(provider->second, issued->access_token);
  if (!userinfo) return failed(userinfo.error());
  auto who = read_provider_user(*id_claims, *userinfo);
  if (!who) return failed(who.error());

  auto finished = transact(ctx, [&](Tx& tx) -> Answer {
    auto user_id = account_for(tx, provider_name, *who);
    if (!user_id) return std::unexpected(user_id.error());
    // A missing or null challenge means the client did not use PKCE. With one, the flow row must
    // stay, because the issued code belongs to it.
    if (flow.value("code_challenge", json()).is_string()) {
      return redirect(302, with_query(target, {{"code", issue_auth_code(tx, flow_id, *user_id)}}));
    }
    // The session is handed over at once, so the flow has no further use. Browsers do not send the
    // fragment to the server, which keeps the tokens out of the request for the target page.
    delete_flow(tx, flow_id);
    const json session = sign_in(ctx, tx, *user_id, "oauth", provider_name);
    return redirect(302, with_fragment(target, session_fragment(session, "")));
  });
  // A refusal from account_for, such as user_banned, keeps its own code and message on the way to
  // the client.
  if (!finished) {
    forget_flow();
    return callback_failure(target, "server_error", finished.error().code, finished.error().message);
  }
  return finished;
}

}  // namespace reelmark::backend::auth
