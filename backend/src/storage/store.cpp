/*
 * Stores an upload in an order that keeps rows and files consistent: check the request, write the
 * bytes as a new version, write the row, then release the version it replaced. Until the row is
 * written, an existing row still names its old file, so a failure part way leaves the earlier
 * object readable. Each failure after the file write has to remove the new file again.
 */
#include "storage/store.hpp"

#include <spdlog/spdlog.h>

#include "storage/upload_body.hpp"

namespace reelmark::backend::storage {

http::Response store(const Call& call, const db::Caller& who, const ObjectRef& ref,
                     std::optional<std::string> owner, bool upsert, bool must_exist) {
  const Context& ctx = call.ctx;
  auto found = existing_bucket(ctx, ref.bucket);
  if (!found) return found.error().response();
  auto upload = read_upload_body(call.request);
  if (!upload) return errors::invalid_request(upload.error()).response();
  // A bucket's own limit wins even when it is larger than the server's. An upload of exactly the
  // limit is accepted.
  const std::uint64_t limit = found->size_limit.value_or(ctx.settings.upload_limit);
  if (upload->bytes.size() > limit) return errors::too_large(upload->bytes.size(), limit).response();
  // Only the bare type is matched against the bucket's list; the metadata below keeps the content
  // type as read, parameters included.
  const auto type = media_type(upload->content_type);
  if (!allows_type(*found, type)) return errors::mime_not_allowed(type).response();

  // The version this upload may replace, read as the server: the caller may not see it.
  std::optional<std::string> previous;
  // A plain create replaces nothing, so it skips this lookup.
  if (upsert || must_exist) {
    auto ran = run(ctx, service_role(), [&](db::Connection& conn) -> std::expected<void, StorageError> {
      auto row = find_object(conn, ref.bucket, ref.name);
      if (!row) return std::unexpected(errors::from_database(row.error()));
      if (*row) previous = (*row)->version;
      return {};
    });
    if (!ran) return ran.error().response();
  }

  // The file comes before the row, so that a row does not name bytes that are not there yet.
  auto version = ctx.files.write(ref.bucket, upload->bytes);
  if (!version) {
    spdlog::error("storage: {}", version.error());
    return errors::internal("the object could not be stored").response();
  }
  const NewObject object{ref.bucket,
                         ref.name,
                         std::move(owner),
                         *version,
                         {{"eTag", entity_tag(upload->bytes)},
                          {"size", upload->bytes.size()},
                          {"contentLength", upload->bytes.size()},
                          {"mimetype", upload->content_type},
                          {"cacheControl", upload->cache_control},
                          {"httpStatusCode", 200}}};
  std::string id;
  auto ran = run(ctx, who, [&](db::Connection& conn) -> std::expected<void, StorageError> {
    if (must_exist) {
      auto replaced = replace_object(conn, object);
      if (!replaced) return std::unexpected(errors::from_database(replaced.error()));
      // Having no row to replace is returned as an error, which makes the cleanup after run remove
      // the new file.
      if (!*replaced) return std::unexpected(errors::object_not_found());
      id = **replaced;
      return {};
    }
    auto written = write_object(conn, object, upsert);
    if (!written) return std::unexpected(errors::from_database(written.error()));
    id = *written;
    return {};
  });
  if (!ran) {
    ctx.files.remove(ref.bucket, *version);
    return ran.error().response();
  }
  // Released only once the new row is in place; done earlier, a failed write would leave the old
  // row without its file. The comparison keeps the file just stored from being released as its own
  // predecessor.
  if (previous && *previous != *version) release(ctx, ref.bucket, *previous);
  return http::Response::json(200, {{"Id", id}, {"Key", ref.bucket + "/" + ref.name}});
}

}  // namespace reelmark::backend::storage
