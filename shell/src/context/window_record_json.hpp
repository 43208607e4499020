// Reading a window record from a JSON object with the configuration's member names. Absent
// members keep their defaults; an unknown member or a value of the wrong form is an error that
// names the member.
#pragma once

#include <expected>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "context/window_record.hpp"

namespace reelmark::shell::context {

[[nodiscard]] std::expected<WindowRecord, std::string> window_record_from_json(const nlohmann::json& object);

}  // namespace reelmark::shell::context
