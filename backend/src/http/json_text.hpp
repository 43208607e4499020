#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace reelmark::backend::http {

// The compact text of a JSON value as the backend sends and stores it: text that is not valid
// UTF-8 is replaced rather than thrown on, since it comes from clients and rows.
inline std::string json_text(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace reelmark::backend::http
