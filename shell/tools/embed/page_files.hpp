// The files of the page's build output, each with the URL path it is served under.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace reelmark::shell::embed {

struct PageFile {
  std::string key;  // "/" + the path below the folder, with "/" separators
  std::filesystem::path path;
};

// Every regular file below `folder` (symbolic links followed), sorted by key.
[[nodiscard]] std::expected<std::vector<PageFile>, std::string> list_page_files(
    const std::filesystem::path& folder);

}  // namespace reelmark::shell::embed
