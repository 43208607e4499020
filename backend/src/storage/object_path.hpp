#pragma once
// Bucket ids and object names as the storage API accepts them. Names are keys, not file paths
// (bytes on disk are named by version ids), but they still must not look like paths that climb
// or are absolute, so a name means the same to every reader: no empty, "." or ".." segments, no
// leading or trailing slash, no control characters or backslashes.
#include <expected>
#include <string>
#include <string_view>

namespace reelmark::backend::storage {

inline constexpr std::size_t max_name_bytes = 1024;

// Why a bucket id or object name is refused, in words for the caller; empty when it is fine.
[[nodiscard]] std::string bucket_id_problem(std::string_view id);
[[nodiscard]] std::string object_name_problem(std::string_view name);

// A listing prefix as a folder: "" stays "", "a/b" and "a/b/" become "a/b/"; the folder's
// segments follow the object-name rules.
[[nodiscard]] std::expected<std::string, std::string> folder_prefix(std::string_view prefix);

struct ObjectRef {
  std::string bucket;
  std::string name;
};

// "<bucket>/<name>" as it follows an operation in a request path, both parts checked.
[[nodiscard]] std::expected<ObjectRef, std::string> split_object_ref(std::string_view rest);

}  // namespace reelmark::backend::storage
