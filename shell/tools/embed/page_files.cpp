/*
 * Walks a folder tree and turns each regular file into a URL key and a path. The sort at the end
 * is needed because directory iteration has no fixed order, and later steps depend on the
 * position.
 */
#include "embed/page_files.hpp"

#include <algorithm>
#include <system_error>

namespace reelmark::shell::embed {

std::expected<std::vector<PageFile>, std::string> list_page_files(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    return std::unexpected("page folder " + folder.string() + " is not a directory");
  }
  std::vector<PageFile> files;
  fs::recursive_directory_iterator it(folder, fs::directory_options::follow_directory_symlink, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    // The path is cut textually, without resolving links, so files below a linked folder keep the
    // link's name. In "web/dist", the file "web/dist/js/a.js" gets the key "/js/a.js".
    const fs::path relative = it->path().lexically_relative(folder);
    std::string key = "/";
    key += relative.generic_string();
    files.push_back(PageFile{.key = std::move(key), .path = it->path()});
  }
  if (error) return std::unexpected("cannot list " + folder.string() + ": " + error.message());
  std::ranges::sort(files, {}, &PageFile::key);
  return files;
}

}  // namespace reelmark::shell::embed
