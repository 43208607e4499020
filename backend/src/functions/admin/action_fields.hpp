#pragma once
// Fields of an admin-actions body, read the same way by every handler.
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace reelmark::backend::functions::admin {

// An integer field; the fallback when absent or null; none when it is present but no integer.
[[nodiscard]] std::optional<long long> int_field(const nlohmann::json& body, std::string_view name,
                                                 long long fallback);

// A boolean field; false when absent or not a boolean.
[[nodiscard]] bool bool_field(const nlohmann::json& body, std::string_view name);

}  // namespace reelmark::backend::functions::admin
