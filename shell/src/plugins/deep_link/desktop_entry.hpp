// The per-user registration of the URL schemes on the Linux desktop: a desktop entry that opens
// the program with the link as its one argument and names each scheme as the MIME type
// "x-scheme-handler/<scheme>". Pure text; scheme_registration.hpp writes it.
#pragma once

#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace reelmark::shell::plugins::deep_link {

struct DesktopEntry {
  std::string name;                  // shown by the desktop when it asks which program to use
  std::string program;               // absolute path of the executable
  std::vector<std::string> schemes;  // URL schemes, each "<letter>(<letter>|<digit>|+|-|.)*"
};

// The file's text; an unusable scheme is an error naming it.
[[nodiscard]] std::expected<std::string, std::string> desktop_entry_text(const DesktopEntry& entry);

// The MIME type through which the desktop finds the handler of a scheme (lower case).
[[nodiscard]] std::string scheme_mime_type(std::string_view scheme);

// One argument of an Exec line, quoted as desktop entries require (before the key file's own
// escaping of backslashes).
[[nodiscard]] std::string exec_argument(std::string_view argument);

}  // namespace reelmark::shell::plugins::deep_link
