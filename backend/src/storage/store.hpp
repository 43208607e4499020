#pragma once
// Storing an upload: the request's body checked against its bucket, the bytes written whole
// as a new version, then the row that names it.
#include <optional>
#include <string>

#include "storage/context.hpp"

namespace reelmark::backend::storage {

// Stores the upload in the request's body and writes its row as who (owned by owner);
// must_exist replaces an existing row only, upsert may overwrite one. The file is removed
// again when the row is not written, and the replaced version's file once no row names it.
[[nodiscard]] http::Response store(const Call& call, const db::Caller& who, const ObjectRef& ref,
                                   std::optional<std::string> owner, bool upsert, bool must_exist);

}  // namespace reelmark::backend::storage
