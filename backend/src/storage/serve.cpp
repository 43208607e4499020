/*
 * Reads an object's row, then its file, and builds the response from both. serve calls fetch for
 * the pair and answer for the response, which sends the bytes as stored or renders them first. The
 * identity used for the row is a parameter apart from the call, so a public download can read as
 * the service role while the headers still come from the request.
 */
#include "storage/serve.hpp"

#include "storage/image.hpp"
#include "storage/object_answer.hpp"
#include "storage/upload_body.hpp"

namespace reelmark::backend::storage {
namespace {

using http::Response;

// The object as who may see it, with its bytes.
std::expected<std::pair<StoredObject, std::string>, StorageError> fetch(const Context& ctx,
                                                                        const db::Caller& who,
                                                                        const ObjectRef& ref) {
  // A version replaced between reading the row and opening its file is gone; the row read
  // again names the new one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::optional<StoredObject> found;
    auto ran = run(ctx, who, [&](db::Connection& conn) -> std::expected<void, StorageError> {
      auto row = find_object(conn, ref.bucket, ref.name);
      if (!row) return std::unexpected(errors::from_database(row.error()));
      // An absent row still counts as a successful run; the empty optional is turned into "not
      // found" after it, apart from database errors.
      found = std::move(*row);
      return {};
    });
    if (!ran) return std::unexpected(ran.error());
    if (!found) return std::unexpected(errors::object_not_found());
    auto bytes = ctx.files.read(ref.bucket, found->version);
    if (bytes) return std::pair{std::move(*found), std::move(*bytes)};
    // The first failed read goes round again for a fresh row. A second failure is no longer put
    // down to a replacement and is reported as an internal error.
    if (attempt == 1) return std::unexpected(errors::internal("the object's bytes cannot be read"));
  }
  // Not reached, since the second round returns on each of its paths.
  return std::unexpected(errors::object_not_found());
}

Response answer(const http::Request& request, const StoredObject& object, std::string bytes,
                const std::optional<Transform>& transform) {
  if (!transform) return object_answer(object, std::move(bytes), request);
  const auto type = media_type(object.content_type);
  if (!is_transformable(type)) {
    return errors::not_transformable("objects of type " + type + " cannot be transformed").response();
  }
  auto rendition = render_image(bytes, type, *transform);
  if (!rendition) return errors::not_transformable(rendition.error()).response();
  // Works on a copy that keeps the dates and cache rule of the stored object. The entity tag is
  // cleared because it was made for the stored bytes, and two sizes of one image would otherwise
  // share it.
  StoredObject rendered = object;
  rendered.content_type = rendition->content_type;
  rendered.etag.clear();
  return object_answer(rendered, std::move(rendition->bytes), request);
}

}  // namespace

http::Response serve(const Call& call, const db::Caller& who, const ObjectRef& ref,
                     const std::optional<Transform>& transform) {
  auto fetched = fetch(call.ctx, who, ref);
  if (!fetched) return fetched.error().response();
  return answer(call.request, fetched->first, std::move(fetched->second), transform);
}

}  // namespace reelmark::backend::storage
