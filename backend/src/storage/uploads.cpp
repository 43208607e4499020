/*
 * Lets a caller hand out the right to write one object name. Signing tries the write as the caller
 * and puts the owner and upsert flag into a token; the later upload is stored as the service role
 * on the strength of that token. Permission is therefore judged when the URL is signed, not when
 * the bytes arrive.
 */
#include "storage/endpoints.hpp"

namespace reelmark::backend::storage {

http::Response sign_upload_url(const Call& call, std::string_view rest) {
  auto ref = object_ref(rest);
  if (!ref) return ref.error().response();
  if (auto found = existing_bucket(call.ctx, ref->bucket); !found) return found.error().response();
  // The probe and the token share this grant, so what is tested is what the token later allows.
  const UploadGrant grant{user_of(call.caller), http::iequals(call.request.header("x-upsert"), "true")};
  // The caller must be allowed to write the name now; the probe row is rolled back.
  auto probe = run(call.ctx, call.caller, [&](db::Connection& conn) -> std::expected<void, StorageError> {
    // Rolling back to the savepoint undoes the probe row alone, so the callback can still end in
    // success.
    if (auto savepoint = conn.exec("savepoint upload_probe"); !savepoint) {
      return std::unexpected(errors::from_database(savepoint.error()));
    }
    auto written =
        write_object(conn, {ref->bucket, ref->name, grant.owner, "", nlohmann::json::object()}, grant.upsert);
    if (!written) return std::unexpected(errors::from_database(written.error()));
    if (auto undone = conn.exec("rollback to savepoint upload_probe"); !undone) {
      return std::unexpected(errors::from_database(undone.error()));
    }
    return {};
  });
  if (!probe) return probe.error().response();
  const auto token = sign_upload(call.ctx.signer, *ref, grant, tokens::unix_now());
  return http::Response::json(
      200, {{"url", "/object/upload/sign/" + ref->bucket + "/" + ref->name + "?token=" + token},
            {"token", token}});
}

http::Response upload_signed(const Call& call, std::string_view rest) {
  auto ref = object_ref(rest);
  if (!ref) return ref.error().response();
  auto claims = signed_claims(call, TokenPurpose::upload, *ref);
  if (!claims) return claims.error().response();
  const auto grant = upload_grant(*claims);
  // The final false lets the upload create the name. Whether it may overwrite comes from the
  // token, not from this request's headers.
  return store(call, service_role(), *ref, grant.owner, grant.upsert, false);
}

}  // namespace reelmark::backend::storage
