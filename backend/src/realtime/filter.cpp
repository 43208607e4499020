/*
 * Turns the filter text of a row-change binding into a list of conditions, and a condition into
 * JSON. The text is cut at its top-level commas, then each part is split at its first equals sign
 * and handed to the table API's grammar, whose result is narrowed to what can be compared with a
 * single row. Errors travel back as text, and the first one rejects the whole filter.
 */
#include "realtime/filter.hpp"

#include "rest/grammar.hpp"

namespace reelmark::backend::realtime {
namespace {

using rest::Op;

// Null means the operator is refused by parse_condition(), so an operator missing from this list
// is rejected rather than passed on.
const char* name_of(Op op) {
  switch (op) {
    case Op::eq:
      return "eq";
    case Op::neq:
      return "neq";
    case Op::lt:
      return "lt";
    case Op::lte:
      return "lte";
    case Op::gt:
      return "gt";
    case Op::gte:
      return "gte";
    case Op::in:
      return "in";
    case Op::like:
      return "like";
    case Op::ilike:
      return "ilike";
    case Op::is:
      return "is";
    case Op::match:
      return "match";
    case Op::imatch:
      return "imatch";
    case Op::isdistinct:
      return "isdistinct";
    default:
      return nullptr;  // array, range and text-search operators compare no single row
  }
}

// The table API's parse error with its details ("unknown operator …").
std::string reason_of(const rest::ApiError& error) {
  // Details that are not a JSON string are left out, since get<std::string>() would throw on them.
  return error.details.is_string() ? error.message + ": " + error.details.get<std::string>() : error.message;
}

// Splits at commas outside double quotes and parentheses.
std::expected<std::vector<std::string_view>, std::string> split_conditions(std::string_view text) {
  // The parts are views into text, which must outlive them. For example, a=in.(1,2),b=eq.3 gives
  // a=in.(1,2) and b=eq.3, because the first comma stands at depth 1.
  std::vector<std::string_view> parts;
  int depth = 0;
  bool quoted = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Skips the escaped character, so \" does not end the quotes. A backslash at the very end
      // leaves quoted set and is reported as an unterminated quote.
      if (c == '\\') ++i;
      else if (c == '"') quoted = false;
    } else if (c == '"') {
      quoted = true;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth < 0) return std::unexpected("unbalanced \")\" at position " + std::to_string(i + 1));
    } else if (c == ',' && depth == 0) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (quoted) return std::unexpected("unterminated double quote");
  if (depth != 0) return std::unexpected("unclosed \"(\"");
  // No comma follows the last part. After a trailing comma it is empty, and parse_condition() then
  // refuses it for lacking an equals sign.
  parts.push_back(text.substr(start));
  return parts;
}

// "a\"b" -> a"b; an unquoted value is taken as it is.
std::string unquoted(std::string_view value) {
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
  std::string plain;
  for (std::size_t i = 1; i + 1 < value.size(); ++i) {
    // A backslash right before the closing quote has nothing to escape and is kept.
    if (value[i] == '\\' && i + 2 < value.size()) ++i;
    plain.push_back(value[i]);
  }
  return plain;
}

std::expected<FilterCondition, std::string> parse_condition(std::string_view text) {
  // Only the first equals sign separates, so name=eq.a=b leaves eq.a=b for the operator and value.
  const auto equals = text.find('=');
  if (equals == std::string_view::npos || equals == 0) {
    return std::unexpected("\"" + std::string(text) + "\" is not column=operator.value");
  }
  auto field = rest::grammar::parse_field(text.substr(0, equals));
  if (!field) return std::unexpected(reason_of(field.error()));
  if (!field->path.empty()) {
    return std::unexpected("filters compare whole columns, not JSON paths (\"" +
                           std::string(text.substr(0, equals)) + "\")");
  }
  auto parsed = rest::grammar::parse_filter(*field, text.substr(equals + 1));
  if (!parsed) return std::unexpected(reason_of(parsed.error()));
  const char* op = name_of(parsed->op);
  // A quantifier is refused even on a listed operator, because the condition built below would
  // silently lose it.
  if (op == nullptr || parsed->quantifier != rest::Quantifier::none) {
    return std::unexpected("operator not supported for row changes in \"" + std::string(text) + "\"");
  }
  FilterCondition condition{parsed->field.column, op, parsed->negated, {}};
  if (parsed->op == Op::in) {
    if (parsed->list.empty()) return std::unexpected("in needs at least one value");
    condition.values = std::move(parsed->list);
  } else if (parsed->op == Op::is && parsed->value == "not_null") {
    // Written as a negated "is null"; a negation already present cancels out and leaves plain "is
    // null".
    condition.values = {"null"};
    condition.negated = !condition.negated;
  } else {
    condition.values = {unquoted(parsed->value)};
  }
  return condition;
}

}  // namespace

// Empty text is no error: it gives no conditions. Messages quote the whole filter, so the client
// can tell which one failed.
std::expected<std::vector<FilterCondition>, std::string> parse_filter(std::string_view text) {
  std::vector<FilterCondition> conditions;
  if (text.empty()) return conditions;
  auto parts = split_conditions(text);
  if (!parts) return std::unexpected("filter \"" + std::string(text) + "\": " + parts.error());
  for (const auto part : *parts) {
    auto condition = parse_condition(part);
    if (!condition) {
      return std::unexpected("filter \"" + std::string(text) + "\": " + condition.error());
    }
    conditions.push_back(std::move(*condition));
  }
  return conditions;
}

// Each inner pair begins with a string, which makes the JSON library build an object instead of an
// array.
nlohmann::json to_json(const FilterCondition& condition) {
  return {{"column", condition.column},
          {"op", condition.op},
          {"negated", condition.negated},
          {"values", condition.values}};
}

}  // namespace reelmark::backend::realtime
