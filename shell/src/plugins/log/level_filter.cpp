/*
 * Finds the level limit that applies to a target, from the module entries or else the global
 * level, and compares a line's level with it.
 */
#include "plugins/log/level_filter.hpp"

#include <algorithm>
#include <utility>

namespace reelmark::shell::log {

LevelFilter::LevelFilter(Level max_level, std::vector<ModuleLevel> module_levels)
    : max_level_(max_level), module_levels_(std::move(module_levels)) {}

Level LevelFilter::level_for(std::string_view target) const {
  for (;;) {
    // With an entry for "gtk", the target "gtk::gdk" misses, is cut to "gtk" and matches. Of
    // duplicate entries the first wins.
    const auto entry = std::ranges::find(module_levels_, target, &ModuleLevel::module);
    if (entry != module_levels_.end()) {
      return entry->level;
    }
    const auto cut = target.rfind("::");
    if (cut == std::string_view::npos) {
      return max_level_;
    }
    target = target.substr(0, cut);
  }
}

bool LevelFilter::passes(Level level, std::string_view target) const {
  // Level is ordered from most to least severe.
  return level <= level_for(target);
}

}  // namespace reelmark::shell::log
