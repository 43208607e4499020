/*
 * Reads optional fields without throwing on a wrong type, and builds and upper-cases short texts.
 */
#include "functions/pdf/fields.hpp"

namespace reelmark::backend::functions::pdf {

std::string text_field(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return {};
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

bool flag_field(const nlohmann::json& object, const char* key, bool fallback) {
  if (!object.is_object()) return fallback;
  const auto it = object.find(key);
  return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// The separator goes in only once there is text, so "a", "" and "b" with ", " give "a, b".
std::string joined(std::initializer_list<std::string> parts, const char* separator) {
  std::string text;
  for (const auto& part : parts) {
    if (!part.empty()) text += (text.empty() ? "" : separator) + part;
  }
  return text;
}

// Bytes of multi-byte UTF-8 letters lie outside a to z and so stay intact.
std::string upper_ascii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace reelmark::backend::functions::pdf
