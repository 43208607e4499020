#pragma once
// The auth service's successful answers: JSON, redirects and empty ones, each with the API
// version header its clients read.
#include <string>

#include <nlohmann/json.hpp>

#include "http/message.hpp"

namespace reelmark::backend::auth {

// A JSON answer with the API version header.
[[nodiscard]] http::Response reply(int status, const nlohmann::json& body);
[[nodiscard]] http::Response redirect(int status, const std::string& location);
// 204 with the API version header.
[[nodiscard]] http::Response no_content();

}  // namespace reelmark::backend::auth
