// A fresh directory under the system's temporary folder, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace reelmark::shell::testing {

class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable string and
    // holds the real name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "reelmark-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    // Resolves symbolic links, so paths built from it compare equal to other canonical paths.
    path_ = std::filesystem::canonical(pattern);
  }
  // A copy would remove the same directory a second time, while the other owner still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    // The overload taking an error code reports failure without throwing, as a destructor must not
    // throw.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A file that cannot be opened reads as an empty string.
inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace reelmark::shell::testing
