// Where the running instance listens: a folder of the application's own in the user's runtime
// directory ($XDG_RUNTIME_DIR), holding the socket and the lock under which a starting process
// decides whether it is the first. Without a runtime directory the folder lives in the system's
// temporary directory, named for the user and readable by nobody else.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace reelmark::shell::plugins::single_instance {

struct InstancePaths {
  std::filesystem::path directory;
  std::filesystem::path socket;
  std::filesystem::path lock;
};

// A runtime directory that is not absolute is ignored, as the base-directory rules require.
[[nodiscard]] std::filesystem::path instance_directory(std::optional<std::string_view> runtime_dir,
                                                       const std::filesystem::path& temp_dir,
                                                       unsigned user_id, std::string_view app_identifier);

// Creates the folder of this user and process environment (mode 0700) and checks that it is a
// real directory owned by the user with no access for others.
[[nodiscard]] std::expected<InstancePaths, std::string> prepare_instance_paths(
    std::string_view app_identifier);

}  // namespace reelmark::shell::plugins::single_instance
