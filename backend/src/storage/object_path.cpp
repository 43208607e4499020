/*
 * Judges bucket ids and object names by their text alone and answers with the reason for a
 * refusal, an empty string meaning accepted. folder_prefix and split_object_ref build on these
 * checks, so a listing prefix and a request path obey the same rules as a stored name.
 */
#include "storage/object_path.hpp"

#include <algorithm>

namespace reelmark::backend::storage {
namespace {

std::string segment_problem(std::string_view segment) {
  if (segment.empty()) return "it has an empty segment";
  if (segment == "." || segment == "..") return "it has a \".\" or \"..\" segment";
  return {};
}

}  // namespace

std::string bucket_id_problem(std::string_view id) {
  if (id.empty()) return "the bucket id is empty";
  if (id.size() > 100) return "the bucket id is longer than 100 characters";
  if (id == "." || id == "..") return "the bucket id is \".\" or \"..\"";
  const bool plain = std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
  });
  if (!plain) return "a bucket id holds only lower-case letters, digits, '-', '_' and '.'";
  return {};
}

std::string object_name_problem(std::string_view name) {
  if (name.empty()) return "the object name is empty";
  if (name.size() > max_name_bytes) return "the object name is longer than 1024 bytes";
  if (name.front() == '/') return "the object name is absolute (it starts with '/')";
  if (name.back() == '/') return "the object name ends with '/'";
  // Read as unsigned, because the bytes of a non-ASCII UTF-8 character are negative in a signed
  // char and would pass for control characters.
  for (const unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) return "the object name holds a control character";
    if (c == '\\') return "the object name holds a backslash";
  }
  // The last segment has no slash after it, so its end is the size of the name and the next start
  // lies one past that, which ends the loop. "a//b" yields "a" and then an empty segment at 2,
  // which is refused.
  for (std::size_t start = 0; start <= name.size();) {
    const auto end = std::min(name.find('/', start), name.size());
    if (auto problem = segment_problem(name.substr(start, end - start)); !problem.empty()) {
      return "the object name " + problem;
    }
    start = end + 1;
  }
  return {};
}

std::expected<std::string, std::string> folder_prefix(std::string_view prefix) {
  if (prefix.empty()) return std::string();
  std::string folder(prefix);
  if (folder.back() != '/') folder += '/';
  // The folder is valid when a name inside it would be.
  auto problem = object_name_problem(folder + "x");
  if (!problem.empty()) {
    // Swaps the subject of the sentence by cutting its first words, so each message of
    // object_name_problem has to begin with "the object name ".
    return std::unexpected("the prefix " + problem.substr(std::string_view("the object name ").size()));
  }
  return folder;
}

std::expected<ObjectRef, std::string> split_object_ref(std::string_view rest) {
  const auto slash = rest.find('/');
  if (slash == std::string_view::npos) return std::unexpected("the path names no object");
  // Only the first slash divides: "b/a/c.png" is bucket "b" and name "a/c.png". "b/" leaves an
  // empty name, which the check below refuses.
  ObjectRef ref{std::string(rest.substr(0, slash)), std::string(rest.substr(slash + 1))};
  if (auto problem = bucket_id_problem(ref.bucket); !problem.empty()) return std::unexpected(problem);
  if (auto problem = object_name_problem(ref.name); !problem.empty()) return std::unexpected(problem);
  return ref;
}

}  // namespace reelmark::backend::storage
