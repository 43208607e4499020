/*
 * Handles a guest's file in up to three separate calls: mint signs an upload token for a place the
 * database named, commit reports the stored file by its grant, and sign makes a download address.
 * No state is kept here between calls; the grant id links mint to commit. Each branch passes the
 * database's answer through accepted, which turns a refusal into an HTTP error before any token is
 * signed.
 */
#include "functions/guest_document_upload.hpp"

#include "auth/accounts.hpp"
#include "functions/guest_calls.hpp"
#include "storage/signed_token.hpp"
#include "tokens/jwt.hpp"

namespace reelmark::backend::functions {
namespace {

using nlohmann::json;

// Signed addresses for guests last as long as the members' do.
constexpr std::int64_t download_seconds = 3600;

// Codes without a line of their own, such as invalid_link and read_only, fall through to 403.
int refusal_status(const std::string& code) {
  if (code == "unsupported_type") return 415;
  if (code == "too_large") return 413;
  if (code == "not_found") return 404;
  if (code == "upload_failed") return 409;
  return 403;
}

// The database's answer, or its refusal with the status that fits it.
std::expected<json, http::Response> accepted(std::expected<json, http::Response> answer) {
  if (!answer) return answer;
  if (const auto code = text_field(*answer, "error")) {
    // The whole answer becomes the body, so whatever the database sent beside the code reaches the
    // guest too.
    return std::unexpected(http::Response::json(refusal_status(*code), *answer));
  }
  return answer;
}

}  // namespace

http::Response guest_document_upload(const FunctionCall& call, const tokens::Signer& signer) {
  auto body = call.json_body();
  if (!body) return body.error();
  auto guest = guest_of(*body);
  if (!guest) return guest.error();
  const auto action = text_field(*body, "action");

  if (action == "mint") {
    const auto type = text_field(*body, "contentType");
    if (!type || type->empty() || type->size() > 200) return failure(400, "contentType is required");
    const auto size = body->find("byteSize");
    // A JSON number written as 12.0 is stored as floating point and refused, as is the text "12".
    if (size == body->end() || !size->is_number_integer()) return failure(400, "byteSize must be a whole number");
    auto answer = accepted(ask_as_owner(call, "guest-document-upload",
                                        "select reelmark_private.guest_upload_mint($1, $2, $3, $4::bigint)::text",
                                        {guest->token, guest->secret, *type, std::to_string(size->get<std::int64_t>())}));
    if (!answer) return answer.error();
    // Bucket and path come from the database's answer, not from the request, so a guest cannot
    // choose where the token points. at() throws on a missing key, so the statement must return
    // both whenever it gives no error.
    const storage::ObjectRef object{answer->at("bucket").get<std::string>(),
                                    answer->at("storagePath").get<std::string>()};
    // The guest has no account: the file is stored as the server's, never over an existing one.
    (*answer)["token"] =
        storage::sign_upload(signer, object, {.owner = std::nullopt, .upsert = false}, tokens::unix_now());
    return http::Response::json(200, *answer);
  }
  if (action == "commit") {
    const auto grant = text_field(*body, "grantId");
    // Checked before the statement casts it to uuid; otherwise a malformed id would fail there and
    // come back as a 500.
    if (!grant || !auth::is_uuid(*grant)) return failure(400, "grantId must be the id mint answered");
    auto answer = accepted(ask_as_owner(call, "guest-document-upload",
                                        "select reelmark_private.guest_upload_commit($1, $2, $3::uuid)::text",
                                        {guest->token, guest->secret, *grant}));
    if (!answer) return answer.error();
    return http::Response::json(200, *answer);
  }
  if (action == "sign") {
    const auto path = text_field(*body, "storagePath");
    if (!path || path->empty() || path->size() > 1000) return failure(400, "storagePath is required");
    auto answer = accepted(ask_as_owner(call, "guest-document-upload",
                                        "select reelmark_private.guest_asset_target($1, $2, $3)::text",
                                        {guest->token, guest->secret, *path}));
    if (!answer) return answer.error();
    // Here the statement names the key "path", while mint's answer calls it "storagePath".
    const storage::ObjectRef object{answer->at("bucket").get<std::string>(), answer->at("path").get<std::string>()};
    const auto token = storage::sign_download(signer, object, std::nullopt, download_seconds, tokens::unix_now());
    // The address names the same bucket and object the token was signed for; the two must stay in
    // step.
    return http::Response::json(200, {{"url", "/object/sign/" + object.bucket + "/" + object.name + "?token=" + token}});
  }
  return failure(400, "action must be \"mint\", \"commit\" or \"sign\"");
}

}  // namespace reelmark::backend::functions
