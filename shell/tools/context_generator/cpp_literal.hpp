// C++ source text for the values of the configuration.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "context/window_record.hpp"

namespace reelmark::shell::context::generator {

// A string literal; bytes outside printable ASCII become octal escapes, so UTF-8 is kept exactly.
[[nodiscard]] std::string cpp_string(std::string_view text);

// Shortest text that reads back as the same double.
[[nodiscard]] std::string cpp_double(double value);

// Statements that build `value` from its innermost members outwards into a variable whose name
// is returned; `counter` numbers the variables.
[[nodiscard]] std::string json_statements(const nlohmann::json& value, std::string& out, int& counter,
                                          std::string_view indent);

// Assignments `<target>.<member> = <value>;` for every member of the record, one per line.
[[nodiscard]] std::string window_record_statements(const WindowRecord& record, std::string_view target,
                                                   std::string_view indent);

}  // namespace reelmark::shell::context::generator
