/*
 * Builds SQL identifiers and array literals by wrapping text in double quotes and escaping what
 * would end the quotes early.
 */
#include "rest/quote.hpp"

namespace reelmark::backend::rest {

std::string quote_identifier(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  return quoted;
}

std::string quote_public(std::string_view name) {
  return quote_identifier("public") + "." + quote_identifier(name);
}

std::string array_literal(const std::vector<std::string>& values) {
  std::string literal = "{";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) literal.push_back(',');
    // Quoting each element keeps an empty string as an element and the word NULL as plain text.
    literal.push_back('"');
    for (char c : values[i]) {
      if (c == '"' || c == '\\') literal.push_back('\\');
      literal.push_back(c);
    }
    literal.push_back('"');
  }
  literal.push_back('}');
  return literal;
}

}  // namespace reelmark::backend::rest
