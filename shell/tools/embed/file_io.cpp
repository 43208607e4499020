/*
 * Moves whole files as unchanged bytes through binary streams and reports open, write and rename
 * failures as messages that carry the path. A write that fails tries to remove its temporary file
 * and leaves the target as it was.
 */
#include "embed/file_io.hpp"

#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

namespace reelmark::shell::embed {

std::expected<std::string, std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::unexpected("cannot open " + path.string());
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::unexpected("cannot read " + path.string());
  return content;
}

std::expected<void, std::string> write_file_atomically(const std::filesystem::path& path,
                                                       std::string_view content) {
  // Unique per thread: several threads of one run may write cache entries side by side.
  std::filesystem::path temporary = path;
  // The suffix is appended to the full name, so the temporary stays in the target's folder and the
  // rename does not have to cross file systems.
  temporary += ".tmp-" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing before the check matters: buffered bytes may reach the disk only now, and a failure
    // then shows up in the stream's state.
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      return std::unexpected("cannot write " + temporary.string());
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return std::unexpected("cannot rename " + temporary.string() + " to " + path.string());
  }
  return {};
}

}  // namespace reelmark::shell::embed
