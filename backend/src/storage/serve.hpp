#pragma once
// Answering with a stored object: its row read as who may see it, its bytes from disk, and for
// a transform a resized rendition of them.
#include <optional>

#include "storage/context.hpp"
#include "storage/transform.hpp"

namespace reelmark::backend::storage {

// The object as who may see it: its bytes, or with a transform, a resized rendition of them.
[[nodiscard]] http::Response serve(const Call& call, const db::Caller& who, const ObjectRef& ref,
                                   const std::optional<Transform>& transform);

}  // namespace reelmark::backend::storage
