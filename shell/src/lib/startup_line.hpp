#pragma once
// The one line the shell logs when it starts.

#include <expected>
#include <filesystem>
#include <string>

#include "context/semver.hpp"

namespace reelmark::shell {

struct StartupFacts {
  context::SemVer version;
  std::string os;
  std::string arch;
  std::expected<std::string, std::string> web_view_version;
  std::expected<std::filesystem::path, std::string> log_dir;
};

[[nodiscard]] std::string startup_line(const StartupFacts& facts);

}  // namespace reelmark::shell
