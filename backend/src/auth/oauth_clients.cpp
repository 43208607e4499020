/*
 * Lets an administrator list, create, read and delete the OAuth clients kept in
 * auth.oauth_clients. Each operation is one transaction, and the replies that describe a client
 * share one column expression, so they have the same shape. Input is checked before the
 * transaction opens.
 */
#include "auth/accounts.hpp"
#include "auth/endpoints.hpp"
#include "auth/replies.hpp"
#include "auth/request_fields.hpp"
#include "auth/secrets.hpp"
#include "auth/url.hpp"

namespace reelmark::backend::auth {
namespace {

// Works only where the table goes by the alias c, as in each query here. The secret's hash is left
// out, so replies built from this do not show it. The registration, grant and response types are
// constants, not stored values.
constexpr std::string_view client_columns =
    "jsonb_build_object('client_id', c.id, 'client_name', c.client_name, 'client_type', "
    "c.client_type, 'token_endpoint_auth_method', c.token_endpoint_auth_method, "
    "'registration_type', 'manual', 'client_uri', c.client_uri, 'logo_uri', c.logo_uri, "
    "'redirect_uris', to_jsonb(c.redirect_uris), 'grant_types', "
    "jsonb_build_array('authorization_code', 'refresh_token'), 'response_types', "
    "jsonb_build_array('code'), 'created_at', c.created_at, 'updated_at', c.updated_at)";

AuthError client_missing() { return {404, "oauth_client_not_found", "OAuth client not found"}; }

}  // namespace

Answer admin_list_oauth_clients(Context& ctx) {
  return transact(ctx, [&](Tx& tx) -> Answer {
    // Ordering by id as well keeps the list stable when clients share a creation time.
    const json clients = tx.all("select " + std::string(client_columns) +
                                " from auth.oauth_clients c order by c.created_at, c.id");
    auto response = reply(200, {{"clients", clients}, {"aud", "authenticated"}});
    // The list is not paged, so its length is the total.
    response.headers.emplace_back("X-Total-Count", std::to_string(clients.size()));
    return response;
  });
}

// Each text_field result has two layers: the outer one holds an error, the inner one is empty when
// there is no value. Optional addresses pass that emptiness on to the insert.
Answer admin_create_oauth_client(Context& ctx, const http::Request& request) {
  auto body = body_object(request);
  if (!body) return std::unexpected(body.error());
  auto name = text_field(*body, "client_name");
  if (!name) return std::unexpected(name.error());
  if (!*name || (*name)->empty()) return std::unexpected(errors::validation("client_name is required"));
  auto client_uri = text_field(*body, "client_uri");
  if (!client_uri) return std::unexpected(client_uri.error());
  auto logo_uri = text_field(*body, "logo_uri");
  if (!logo_uri) return std::unexpected(logo_uri.error());
  auto method = text_field(*body, "token_endpoint_auth_method");
  if (!method) return std::unexpected(method.error());
  // A client that names no method gets a secret; a public client has to ask for "none".
  const std::string auth_method = method->value_or("client_secret_basic");
  if (auth_method != "none" && auth_method != "client_secret_basic" && auth_method != "client_secret_post") {
    return std::unexpected(errors::validation(
        "token_endpoint_auth_method must be none, client_secret_basic or client_secret_post"));
  }
  const auto uris = body->find("redirect_uris");
  if (uris == body->end() || !uris->is_array() || uris->empty()) {
    return std::unexpected(errors::validation("redirect_uris must list at least one address"));
  }
  json redirect_uris = json::array();
  for (const auto& uri : *uris) {
    if (!uri.is_string())
      return std::unexpected(errors::validation("redirect_uris must be absolute addresses"));
    // The code goes exactly where a registered address says, so it may never be a pattern.
    if (auto refusal = client_redirect_refusal(uri.get<std::string>())) {
      return std::unexpected(errors::validation(*refusal));
    }
    redirect_uris.push_back(uri);
  }
  // The method settles both the type and the secret: "none" makes a public client with a null
  // hash, the other two a confidential client with a new random secret.
  const bool confidential = auth_method != "none";
  const std::optional<std::string> secret = confidential ? std::optional(random_token()) : std::nullopt;

  return transact(ctx, [&](Tx& tx) -> Answer {
    // An insert of one row returns that row, so the result is used without a check for emptiness.
    // The addresses travel as one JSON text, which the query unpacks into an SQL array.
    auto client = *tx.one(
        "insert into auth.oauth_clients as c (client_secret_hash, client_name, client_type, "
        "token_endpoint_auth_method, client_uri, logo_uri, redirect_uris) values ($1, $2, $3, $4, "
        "$5, $6, array(select jsonb_array_elements_text($7::jsonb))) returning " +
            std::string(client_columns),
        {secret ? std::optional(sha256_hex(*secret)) : std::nullopt, **name,
         confidential ? "confidential" : "public", auth_method, *client_uri, *logo_uri,
         redirect_uris.dump()});
    // The secret is shown this once; only its hash is kept.
    if (secret) client["client_secret"] = *secret;
    return reply(201, client);
  });
}

Answer admin_get_oauth_client(Context& ctx, std::string_view id) {
  // Text that is no UUID would make the cast in the query fail, so it is answered as an unknown
  // client before reaching the database.
  if (!is_uuid(id)) return std::unexpected(client_missing());
  return transact(ctx, [&](Tx& tx) -> Answer {
    const auto client =
        tx.one("select " + std::string(client_columns) + " from auth.oauth_clients c where c.id = $1::uuid",
               {std::string(id)});
    if (!client) return std::unexpected(client_missing());
    return reply(200, *client);
  });
}

Answer admin_delete_oauth_client(Context& ctx, std::string_view id) {
  if (!is_uuid(id)) return std::unexpected(client_missing());
  return transact(ctx, [&](Tx& tx) -> Answer {
    // The count of deleted rows tells whether the client existed, so deleting the same id again
    // gives a 404.
    if (tx.run("delete from auth.oauth_clients where id = $1::uuid", {std::string(id)}) == 0) {
      return std::unexpected(client_missing());
    }
    return no_content();
  });
}

}  // namespace reelmark::backend::auth
