// Which lines pass: the most specific module entry for a target decides, else the global level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plugins/log/log.hpp"

namespace reelmark::shell::log {

class LevelFilter {
 public:
  LevelFilter(Level max_level, std::vector<ModuleLevel> module_levels);

  // Looks the target up whole, then cut at its last "::" again and again until an entry matches.
  [[nodiscard]] Level level_for(std::string_view target) const;
  [[nodiscard]] bool passes(Level level, std::string_view target) const;

 private:
  Level max_level_;
  std::vector<ModuleLevel> module_levels_;  // a handful of entries: a linear scan is enough
};

}  // namespace reelmark::shell::log
