// Storage object keys. Input: "<bucket>/<name>" as it follows an operation in a request path,
// then optionally a newline and a listing prefix. What is accepted keeps the key rules, checked
// here independently of the unit, and a bucket and version the disk layer is given name one
// folder and one file inside the storage root, never a place outside it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "storage/object_files.hpp"
#include "storage/object_path.hpp"
#include "support/check.hpp"
#include "support/input.hpp"

namespace storage = reelmark::backend::storage;
namespace fs = std::filesystem;
using namespace reelmark::fuzz;

namespace {

bool name_keeps_rules(std::string_view name) {
  if (name.empty() || name.size() > storage::max_name_bytes || name.front() == '/' || name.back() == '/') {
    return false;
  }
  for (const unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || c == '\\') return false;
  }
  std::size_t start = 0;
  while (true) {
    const auto end = name.find('/', start);
    const auto segment = name.substr(start, end == std::string_view::npos ? end : end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    if (end == std::string_view::npos) return true;
    start = end + 1;
  }
}

// The file the disk layer would open for this bucket and version stays one level inside root.
void stays_inside(std::string_view bucket, std::string_view version, std::string_view input) {
  const fs::path root = "/srv/storage";
  const auto file = (root / std::string(bucket) / std::string(version)).lexically_normal();
  require(file.parent_path().parent_path() == root, "a stored object's file lies inside its bucket's folder",
          input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [rest, prefix] = split_once(as_text(data, size), "\n");
  if (const auto ref = storage::split_object_ref(rest)) {
    require(storage::bucket_id_problem(ref->bucket).empty() && name_keeps_rules(ref->name),
            "an accepted object key keeps the key rules", rest);
    stays_inside(ref->bucket, storage::new_version_id(), rest);
  } else {
    require(!ref.error().empty(), "a refused key says why", rest);
  }
  // A version read back from a row is used as a file name only when it has the version form.
  const auto [bucket, version] = split_once(rest, "/");
  if (storage::bucket_id_problem(bucket).empty() && storage::is_version_id(version)) {
    stays_inside(bucket, version, rest);
  }
  if (const auto folder = storage::folder_prefix(prefix)) {
    require(folder->empty() ? prefix.empty() : folder->ends_with('/') && name_keeps_rules(*folder + "x"),
            "a listing prefix is a folder whose names keep the key rules", prefix);
  }
  return 0;
}
