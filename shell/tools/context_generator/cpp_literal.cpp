/*
 * Spells values as C++ expressions and statements for the generated source. A set of literal
 * overloads, picked by the value's type, covers what a window record can hold; compound types call
 * literal again for their parts, down to cpp_string, cpp_double and plain numbers.
 * window_record_statements visits a record's members and writes one assignment for each, using
 * these overloads. json_statements handles JSON separately, since a nested value needs several
 * statements and temporary variables.
 */
#include "context_generator/cpp_literal.hpp"

#include <stdexcept>
#include <type_traits>
#include <vector>

#include <fmt/core.h>
#include <fmt/format.h>

#include "context/window_record_members.hpp"

namespace reelmark::shell::context::generator {
namespace {

// Declared first so the generic ones (optional) find the specific ones.
std::string literal(const Color& value);
std::string literal(const PreventOverflow& value);
std::string literal(const LogicalPosition& value);
std::string literal(const WindowEffects& value);
// For a std::array, lookup by argument type searches namespace std and not this one, so the
// optional template can find this overload because it is declared above it.
std::string literal(const std::array<std::uint8_t, 16>& bytes);

std::string literal(bool value) { return value ? "true" : "false"; }
std::string literal(double value) { return cpp_double(value); }
std::string literal(std::uint32_t value) { return fmt::format("{}u", value); }
// fmt prints this type as a number and not as a character, so 65 gives 65 and not A.
std::string literal(std::uint8_t value) { return fmt::format("{}", value); }
std::string literal(const std::string& value) { return fmt::format("std::string({})", cpp_string(value)); }
std::string literal(const std::filesystem::path& value) {
  return fmt::format("std::filesystem::path({})", cpp_string(value.string()));
}
// Page addresses are parsed again at start-up, without fallback.
std::string literal(const Url& value) { return fmt::format("builtin_url({})", cpp_string(value.href())); }

// Looks the value up in the EnumNames table for its type and writes the type and enumerator names
// found there. A value absent from the table throws, so a new enumerator needs an entry before it
// can be generated.
template <typename Enum>
requires std::is_enum_v<Enum> std::string literal(Enum value) {
  for (const auto& name : EnumNames<Enum>::values) {
    if (name.value == value) return fmt::format("{}::{}", EnumNames<Enum>::type, name.cpp);
  }
  throw std::logic_error("enumerator without a name");
}

// An empty optional becomes std::nullopt; otherwise the contained type picks the overload, so an
// optional std::uint32_t of 7 is written as 7u.
template <typename T>
std::string literal(const std::optional<T>& value) {
  return value ? literal(*value) : std::string("std::nullopt");
}

// Names the full vector type, so the result stands as an expression by itself, and an empty list
// is still a vector and not bare braces.
std::string literal(const std::vector<std::string>& values) {
  std::vector<std::string> items;
  for (const auto& value : values) items.push_back(literal(value));
  return fmt::format("std::vector<std::string>{{{}}}", fmt::join(items, ", "));
}

std::string literal(const std::array<std::uint8_t, 16>& bytes) {
  return fmt::format("std::array<std::uint8_t, 16>{{{}}}", fmt::join(bytes, ", "));
}

// Tries the path and the external address first; what remains must be a CustomProtocolUrl, or
// std::get throws. A further alternative in the variant would need its own branch above the last
// line.
std::string literal(const WindowUrl& url) {
  if (const auto* app = std::get_if<AppPath>(&url)) {
    return fmt::format("AppPath{{{}}}", cpp_string(app->path));
  }
  if (const auto* external = std::get_if<ExternalUrl>(&url)) {
    return fmt::format("ExternalUrl{{{}}}", literal(external->url));
  }
  return fmt::format("CustomProtocolUrl{{{}}}", literal(std::get<CustomProtocolUrl>(url).url));
}

// Holds either a flag or a margin. True gives PreventOverflow{true}; a margin is wrapped twice,
// its own type inside the outer one.
std::string literal(const PreventOverflow& value) {
  if (const auto* flag = std::get_if<bool>(&value)) {
    return fmt::format("PreventOverflow{{{}}}", literal(*flag));
  }
  const auto& margin = std::get<OverflowMargin>(value);
  return fmt::format("PreventOverflow{{OverflowMargin{{{}, {}}}}}", literal(margin.width),
                     literal(margin.height));
}

std::string literal(const LogicalPosition& value) {
  return fmt::format("LogicalPosition{{{}, {}}}", literal(value.x), literal(value.y));
}

// The generated braces fill members by position, so the order red, green, blue, alpha has to
// follow the declaration of Color. The same holds for LogicalPosition and WindowEffects.
std::string literal(const Color& value) {
  return fmt::format("Color{{{}, {}, {}, {}}}", literal(value.red), literal(value.green), literal(value.blue),
                     literal(value.alpha));
}

std::string literal(const WindowEffects& value) {
  return fmt::format("WindowEffects{{{}, {}, {}, {}}}", literal(value.effects), literal(value.state),
                     literal(value.radius), literal(value.color));
}

}  // namespace

// Returns a quoted literal in plain ASCII. Quotes and backslashes get a backslash, and control
// bytes and those from 0x7f up become octal escapes, so the UTF-8 bytes C3 A9 are written as
// \303\251.
std::string cpp_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // char may be signed; without the cast, byte C3 would be negative and the range test and octal
    // output would be wrong.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      // Always three digits, the most an octal escape can take, so a digit that follows in the
      // text is not drawn into it. A line break before 7 gives \0127, read as \012 and then 7.
      out += fmt::format("\\{:03o}", byte);
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string cpp_double(double value) {
  std::string text = fmt::format("{}", value);
  // fmt writes 1.0 as 1, which C++ would read as an int, so .0 is added. Text with a point or an
  // exponent, such as 0.5 or 1e+20, is a double already.
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

// Works from the inside out: children append their statements first, then the parent is declared
// and takes them over. For {"a": [true]} it writes v0 as true, v1 as an array that receives v0,
// and v2 as an object whose "a" is v1, and returns "v2". The caller keeps counter between calls so
// that names do not clash.
std::string json_statements(const nlohmann::json& value, std::string& out, int& counter,
                            std::string_view indent) {
  std::vector<std::pair<std::string, std::string>> members;  // key (empty for arrays), variable
  if (value.is_object() || value.is_array()) {
    for (const auto& [key, member] : value.items()) {
      members.emplace_back(value.is_object() ? key : std::string(),
                           json_statements(member, out, counter, indent));
    }
  }
  // Numbered after the children, so a container has a higher number than everything inside it.
  const std::string name = fmt::format("v{}", counter++);
  switch (value.type()) {
    case nlohmann::json::value_t::object:
      out += fmt::format("{}nlohmann::json {} = nlohmann::json::object();\n", indent, name);
      for (const auto& [key, variable] : members) {
        // Moving is fine in the generated code because a child variable is used by its one parent
        // and not again.
        out += fmt::format("{}{}[{}] = std::move({});\n", indent, name, cpp_string(key), variable);
      }
      break;
    case nlohmann::json::value_t::array:
      out += fmt::format("{}nlohmann::json {} = nlohmann::json::array();\n", indent, name);
      for (const auto& member : members) {
        out += fmt::format("{}{}.push_back(std::move({}));\n", indent, name, member.second);
      }
      break;
    case nlohmann::json::value_t::string:
      out += fmt::format("{}nlohmann::json {} = std::string({});\n", indent, name,
                         cpp_string(value.get<std::string>()));
      break;
    case nlohmann::json::value_t::boolean:
      out += fmt::format("{}nlohmann::json {} = {};\n", indent, name, literal(value.get<bool>()));
      break;
    case nlohmann::json::value_t::number_unsigned:
      // The named type keeps the JSON number kind: a bare literal would be an int or another type
      // chosen by its size, and could be stored as signed.
      out += fmt::format("{}nlohmann::json {} = std::uint64_t{{{}u}};\n", indent, name,
                         value.get<std::uint64_t>());
      break;
    case nlohmann::json::value_t::number_integer:
      out +=
          fmt::format("{}nlohmann::json {} = std::int64_t{{{}}};\n", indent, name, value.get<std::int64_t>());
      break;
    case nlohmann::json::value_t::number_float:
      out += fmt::format("{}nlohmann::json {} = {};\n", indent, name, cpp_double(value.get<double>()));
      break;
    default:
      out += fmt::format("{}nlohmann::json {} = nullptr;\n", indent, name);
      break;
  }
  return name;
}

// Writes an assignment for each member that for_each_window_member passes, whether or not it holds
// a default value. The generic lambda keeps the member's own type, which selects the literal
// overload, so a new member type needs an overload before this compiles.
std::string window_record_statements(const WindowRecord& record, std::string_view target,
                                     std::string_view indent) {
  std::string out;
  for_each_window_member(record, [&](std::string_view, std::string_view cpp_name, const auto& member) {
    out += fmt::format("{}{}.{} = {};\n", indent, target, cpp_name, literal(member));
  });
  return out;
}

}  // namespace reelmark::shell::context::generator
