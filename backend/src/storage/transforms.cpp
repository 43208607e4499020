/*
 * Serves resized images named by a render URL, with the transform taken from the query. The two
 * entry points differ only in whose rights read the object: the caller's, or the service role's
 * once the bucket is known to be public.
 */
#include "storage/endpoints.hpp"

namespace reelmark::backend::storage {
namespace {

// The object as who may see it, resized as the query asks.
http::Response render_as(const Call& call, const db::Caller& who, const ObjectRef& ref) {
  auto params = query_of(call.request);
  if (!params) return params.error().response();
  auto asked = transform_from_query(*params);
  if (!asked) return errors::invalid_request(asked.error()).response();
  return serve(call, who, ref, *asked);
}

}  // namespace

http::Response render(const Call& call, std::string_view rest) {
  auto ref = object_ref(rest);
  if (!ref) return ref.error().response();
  return render_as(call, call.caller, *ref);
}

http::Response render_public(const Call& call, std::string_view rest) {
  auto ref = object_ref(rest);
  if (!ref) return ref.error().response();
  // This has to precede render_as: the service role is used from there on, so the caller's own
  // rights no longer limit the read.
  if (auto open = public_bucket(call.ctx, ref->bucket); !open) return open.error().response();
  return render_as(call, service_role(), *ref);
}

}  // namespace reelmark::backend::storage
