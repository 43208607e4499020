#include "functions/guest_document_upload.hpp"

#include "functions/guest_calls.hpp"
#include "storage/signed_token.hpp"
#include "tokens/jwt.hpp"

namespace reelmark::backend::functions {

http::Response guest_document_upload(const FunctionCall& call, const tokens::Signer& signer) {
  auto body = call.json_body();
  if (!body) return body.error();
  auto guest = guest_of(*body);
  if (!guest) return guest.error();
  const auto path = text_field(*body, "path");
  if (!path || path->empty() || path->size() > 1000) return failure(400, "path is required");
  auto target = ask_as_owner(call, "guest-document-upload",
                             "select reelmark_private.guest_upload_target($1, $2, $3)::text",
                             {guest->token, guest->secret, *path});
  if (!target) return target.error();
  if (target->contains("error")) return answer_or_refusal(*target);
  const storage::ObjectRef object{target->at("bucket").get<std::string>(),
                                  target->at("path").get<std::string>()};
  // The guest has no account: the file is stored as the server's, never over an existing one.
  const auto token =
      storage::sign_upload(signer, object, {.owner = std::nullopt, .upsert = false}, tokens::unix_now());
  return http::Response::json(
      200, {{"signedUrl", "/object/upload/sign/" + object.bucket + "/" + object.name + "?token=" + token},
            {"token", token},
            {"path", object.name}});
}

}  // namespace reelmark::backend::functions
