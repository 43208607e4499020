/*
 * Turns a menu accelerator text into modifier flags and one GDK key name by cutting it at plus
 * signs. Each token before the last must be a modifier and the last must be a key. Tokens are
 * compared as lower-case copies, so new table entries and modifier names must be written in lower
 * case.
 */
#include "platform/accelerator.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace reelmark::shell::platform {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string lower(std::string_view text) {
  std::string out(text);
  std::ranges::transform(out, out.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Named keys: accelerator name (lower case) -> GDK key name.
constexpr std::array<std::pair<std::string_view, std::string_view>, 30> named_keys{{
    {"comma", "comma"},
    {"period", "period"},
    {"slash", "slash"},
    {"backslash", "backslash"},
    {"semicolon", "semicolon"},
    {"quote", "apostrophe"},
    {"bracketleft", "bracketleft"},
    {"bracketright", "bracketright"},
    {"minus", "minus"},
    {"equal", "equal"},
    {"plus", "plus"},
    {"backquote", "grave"},
    {"space", "space"},
    {"tab", "Tab"},
    {"enter", "Return"},
    {"escape", "Escape"},
    {"esc", "Escape"},
    {"backspace", "BackSpace"},
    {"delete", "Delete"},
    {"insert", "Insert"},
    {"home", "Home"},
    {"end", "End"},
    {"pageup", "Page_Up"},
    {"pagedown", "Page_Down"},
    {"up", "Up"},
    {"down", "Down"},
    {"left", "Left"},
    {"right", "Right"},
    {"arrowup", "Up"},
    {"arrowdown", "Down"},
}};

std::optional<std::string> key_name(std::string_view token) {
  const std::string name = lower(token);
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) return name;
  // A lone "f" was already taken as a letter above, so this branch needs digits after it: "f5" and
  // "f05" both give "F5", while "f0" and "f25" give none.
  if (name.size() >= 2 && name[0] == 'f' && std::ranges::all_of(name.substr(1), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
    const int number = std::stoi(name.substr(1));
    if (number >= 1 && number <= 24) return "F" + std::to_string(number);
    return std::nullopt;
  }
  for (const auto& [accelerator, gdk] : named_keys) {
    if (name == accelerator) return std::string(gdk);
  }
  return std::nullopt;
}

// Returns false, leaving the flags alone, when the token is no modifier. Repeating a modifier is
// harmless.
bool apply_modifier(std::string_view token, Accelerator& accelerator) {
  const std::string name = lower(token);
  if (name == "ctrl" || name == "control" || name == "cmdorcontrol" || name == "cmdorctrl" ||
      name == "commandorcontrol" || name == "commandorctrl") {
    accelerator.control = true;
  } else if (name == "alt" || name == "option") {
    accelerator.alt = true;
  } else if (name == "shift") {
    accelerator.shift = true;
  } else if (name == "super" || name == "cmd" || name == "command" || name == "meta") {
    accelerator.super = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace

// For "Ctrl+Shift+A" the loop sets control, then shift, and then finds no further plus, so "A"
// becomes the key "a". "A+B" fails because "A" is no modifier, and "Ctrl+Shift" fails because
// "Shift" is no key.
std::optional<Accelerator> parse_accelerator(std::string_view text) {
  Accelerator accelerator;
  while (true) {
    const auto plus = text.find('+');
    const std::string_view token = text.substr(0, plus);
    // Catches an empty text, a trailing plus and a doubled one; the plus key itself must be
    // spelled out, as in "Ctrl+Plus".
    if (token.empty()) return std::nullopt;
    if (plus == std::string_view::npos) {
      auto key = key_name(token);
      if (!key) return std::nullopt;
      accelerator.key = std::move(*key);
      return accelerator;
    }
    if (!apply_modifier(token, accelerator)) return std::nullopt;
    text.remove_prefix(plus + 1);
  }
}

}  // namespace reelmark::shell::platform
