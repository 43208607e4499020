#pragma once
// Reading the loosely typed data of export requests: a field of the wrong type counts as absent,
// so a template prints what it can instead of refusing the whole document.
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace reelmark::backend::functions::pdf {

// The text of object[key]; empty when object is no object or the field is absent or not text.
[[nodiscard]] std::string text_field(const nlohmann::json& object, const char* key);
// The flag object[key]; fallback when absent or not a boolean.
[[nodiscard]] bool flag_field(const nlohmann::json& object, const char* key, bool fallback);
// The parts that are not empty, joined with the separator.
[[nodiscard]] std::string joined(std::initializer_list<std::string> parts, const char* separator);
// The text with a to z upper-cased (screenplay headings, cues and titles); other letters stay.
[[nodiscard]] std::string upper_ascii(std::string text);

}  // namespace reelmark::backend::functions::pdf
