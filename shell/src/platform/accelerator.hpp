#pragma once
// Accelerator texts of menu items: modifiers first, then one key, joined by plus signs
// ("Alt+Shift+A", "CmdOrControl+W", "Shift+Slash"). "CmdOrControl" (and "CmdOrCtrl",
// "CommandOrControl", "CommandOrCtrl") is the Control key on this platform. Names are matched
// without regard to case. The key is given as its GDK key name ("a", "comma", "F5").

#include <optional>
#include <string>
#include <string_view>

namespace reelmark::shell::platform {

struct Accelerator {
  bool control = false;
  bool alt = false;
  bool shift = false;
  bool super = false;
  std::string key;
  bool operator==(const Accelerator&) const = default;
};

// None when the text names an unknown modifier or key, no key, or more than one key.
[[nodiscard]] std::optional<Accelerator> parse_accelerator(std::string_view text);

}  // namespace reelmark::shell::platform
