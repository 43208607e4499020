// Registers the URL schemes for the current user: writes the desktop entry into the user's
// applications folder (atomically: a temporary file, then a rename) and makes it the default
// handler of each scheme in the user's MIME associations. Repeated at every start, so the entry
// follows the program when it moves.
#pragma once

#include <expected>
#include <filesystem>
#include <string>

#include "plugins/deep_link/desktop_entry.hpp"

namespace reelmark::shell::plugins::deep_link {

struct SchemeRegistration {
  std::string desktop_id;                  // file name of the entry, "<app identifier>.desktop"
  std::filesystem::path applications_dir;  // <XDG_DATA_HOME>/applications
  DesktopEntry entry;
};

// The registration of this program: its own executable, the user's data folder.
[[nodiscard]] std::expected<SchemeRegistration, std::string> this_program_registration(
    std::string_view app_identifier, std::string name, std::vector<std::string> schemes);

// Writes the entry and sets it as the default of each scheme in turn, stopping at the first
// failure, which is returned.
[[nodiscard]] std::expected<void, std::string> register_url_schemes(const SchemeRegistration& registration);

}  // namespace reelmark::shell::plugins::deep_link
