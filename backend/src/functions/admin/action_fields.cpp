/*
 * Reads optional fields from a JSON body without throwing on a wrong type. An integer field
 * reports a wrong type as nullopt, while a boolean field treats it as false.
 */
#include "functions/admin/action_fields.hpp"

namespace reelmark::backend::functions::admin {

std::optional<long long> int_field(const nlohmann::json& body, std::string_view name, long long fallback) {
  const auto it = body.find(name);
  if (it == body.end() || it->is_null()) return fallback;
  // A number written as 3.0 is parsed as floating point and so refused.
  if (!it->is_number_integer()) return std::nullopt;
  return it->get<long long>();
}

bool bool_field(const nlohmann::json& body, std::string_view name) {
  const auto it = body.find(name);
  return it != body.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace reelmark::backend::functions::admin
