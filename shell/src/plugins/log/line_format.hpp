// A log line, byte by byte: "[YYYY-MM-DD][HH:MM:SS][target][LEVEL] message\n", in UTC.
#pragma once

#include <memory>

#include <spdlog/common.h>
#include <spdlog/formatter.h>

#include "plugins/log/log.hpp"

namespace reelmark::shell::log {

[[nodiscard]] std::unique_ptr<spdlog::formatter> make_line_formatter();

[[nodiscard]] spdlog::level::level_enum to_spdlog_level(Level level);

}  // namespace reelmark::shell::log
