// The fixture page's files as they are on disk, to compare the embedded table against.
#pragma once

#include <filesystem>
#include <string>

#include "embed/file_io.hpp"

namespace reelmark::shell::assets::testing {

inline const std::filesystem::path fixture_dir{REELMARK_FIXTURE_PAGE_DIR};

inline std::string fixture_file(std::string_view key) {
  return embed::read_file(fixture_dir / std::filesystem::path(key).relative_path()).value();
}

}  // namespace reelmark::shell::assets::testing
