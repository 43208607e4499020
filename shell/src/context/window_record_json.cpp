/*
 * Turns a JSON object into a WindowRecord, strictly. window_record_from_json starts from a record
 * of defaults, looks each JSON member up in the shared member list and hands its value to the read
 * overload chosen by the C++ type of the field. Readers for optionals, lists and objects call read
 * again for their contents, so nesting needs no extra dispatch. The first failure ends the work,
 * and each level puts its member name or item number in front of the message.
 */
#include "context/window_record_json.hpp"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <type_traits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "context/window_record_members.hpp"

namespace reelmark::shell::context {
namespace {

using nlohmann::json;
using Result = std::expected<void, std::string>;

// Every reader, declared first so the generic ones (optional, list) find the specific ones.
Result read(const json& value, bool& out);
Result read(const json& value, double& out);
Result read(const json& value, std::uint32_t& out);
Result read(const json& value, std::uint8_t& out);
Result read(const json& value, std::string& out);
Result read(const json& value, std::filesystem::path& out);
Result read(const json& value, Url& out);
template <typename Enum>
requires std::is_enum_v<Enum> Result read(const json& value, Enum& out);
Result read(const json& value, WindowUrl& out);
// The generic readers call read on types such as double, for which argument-dependent lookup does
// not search this namespace. A reader for a new member type must therefore be declared before the
// template bodies.
template <typename T>
Result read(const json& value, std::optional<T>& out);
template <typename T>
Result read(const json& value, std::vector<T>& out);
Result read(const json& value, std::array<std::uint8_t, 16>& out);
Result read(const json& value, LogicalPosition& out);
Result read(const json& value, PreventOverflow& out);
Result read(const json& value, Color& out);
Result read(const json& value, WindowEffects& out);

// Describes only the value; callers add where it stood. A text given as the width ends up as:
// window record: `width`: expected a number, got "wide".
std::unexpected<std::string> wrong(std::string_view expected, const json& value) {
  return std::unexpected(fmt::format("expected {}, got {}", expected, value.dump()));
}

Result read(const json& value, bool& out) {
  if (!value.is_boolean()) return wrong("a boolean", value);
  out = value.get<bool>();
  return {};
}

Result read(const json& value, double& out) {
  // Integers count as numbers here, so 800 and 800.5 are both accepted. No range is checked.
  if (!value.is_number()) return wrong("a number", value);
  out = value.get<double>();
  return {};
}

// A whole number in 0..max; JSON text gives unsigned numbers, code-built values signed ones.
std::optional<std::uint64_t> whole_number(const json& value, std::uint64_t max) {
  // The sign is checked before the unsigned conversion, which would turn -1 into a huge positive
  // number. A value stored as floating point, such as 3.0, is refused even though it is whole.
  if (!value.is_number_integer() || (!value.is_number_unsigned() && value.get<std::int64_t>() < 0)) {
    return std::nullopt;
  }
  const auto number = value.get<std::uint64_t>();
  return number <= max ? std::optional(number) : std::nullopt;
}

Result read(const json& value, std::uint32_t& out) {
  const auto number = whole_number(value, std::numeric_limits<std::uint32_t>::max());
  if (!number) return wrong("a whole number from 0 to 4294967295", value);
  out = static_cast<std::uint32_t>(*number);
  return {};
}

Result read(const json& value, std::uint8_t& out) {
  const auto number = whole_number(value, 255);
  if (!number) return wrong("a whole number from 0 to 255", value);
  out = static_cast<std::uint8_t>(*number);
  return {};
}

Result read(const json& value, std::string& out) {
  if (!value.is_string()) return wrong("a text", value);
  out = value.get<std::string>();
  return {};
}

Result read(const json& value, std::filesystem::path& out) {
  if (!value.is_string()) return wrong("a path text", value);
  out = value.get<std::string>();
  return {};
}

Result read(const json& value, Url& out) {
  if (!value.is_string()) return wrong("a URL text", value);
  auto url = Url::parse(value.get<std::string>());
  // The output is assigned only after parsing succeeds, so a bad address leaves it as it was.
  if (!url) return std::unexpected(url.error());
  out = std::move(*url);
  return {};
}

template <typename Enum>
requires std::is_enum_v<Enum> Result read(const json& value, Enum& out) {
  std::string choices;
  // The comparison is exact, so "Dark" does not select "dark". The loop also runs for values that
  // are not text, because it gathers the allowed names for the error message.
  for (const auto& name : EnumNames<Enum>::values) {
    if (value.is_string() && value.get<std::string>() == name.json) {
      out = name.value;
      return {};
    }
    choices += fmt::format("{}\"{}\"", choices.empty() ? "" : ", ", name.json);
  }
  return wrong(fmt::format("one of {}", choices), value);
}

Result read(const json& value, WindowUrl& out) {
  if (!value.is_string()) return wrong("a page address text", value);
  const std::string text = value.get<std::string>();
  // An absolute URL is an external or custom-protocol address; anything else names a page file.
  auto url = Url::parse(text);
  // Failure to parse is not an error here: the text becomes a page path as it stands. Any text is
  // therefore accepted, and a mistyped address ends up as an AppPath.
  if (!url) {
    out = AppPath{text};
  } else if (url->scheme() == "http" || url->scheme() == "https") {
    out = ExternalUrl{std::move(*url)};
  } else {
    out = CustomProtocolUrl{std::move(*url)};
  }
  return {};
}

template <typename T>
Result read(const json& value, std::optional<T>& out) {
  // JSON null means the same as leaving the member out. Only optional fields get this treatment;
  // null for a plain bool or double is refused by that type's own reader.
  if (value.is_null()) {
    out.reset();
    return {};
  }
  T inner{};
  if (auto result = read(value, inner); !result) return result;
  out = std::move(inner);
  return {};
}

template <typename T>
Result read(const json& value, std::vector<T>& out) {
  if (!value.is_array()) return wrong("a list", value);
  // The list replaces earlier contents. If an item fails, the items before it remain in the
  // output, so callers must drop the target on error, as window_record_from_json does with its
  // record.
  out.clear();
  for (std::size_t i = 0; i < value.size(); ++i) {
    T item{};
    if (auto result = read(value[i], item); !result) {
      return std::unexpected(fmt::format("item {}: {}", i, result.error()));
    }
    out.push_back(std::move(item));
  }
  return {};
}

Result read(const json& value, std::array<std::uint8_t, 16>& out) {
  if (!value.is_array() || value.size() != out.size()) return wrong("a list of 16 bytes", value);
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (auto result = read(value[i], out[i]); !result) {
      return std::unexpected(fmt::format("byte {}: {}", i, result.error()));
    }
  }
  return {};
}

// Reads the members of an object into fields; members are required unless marked optional, and
// members not listed are refused.
struct Field {
  std::string_view name;
  bool required;
  // Holds a reference to the output variable, so a Field must not outlive the object it fills.
  std::function<Result(const json&)> read;
};

Result read_object(const json& value, std::string_view what, std::initializer_list<Field> fields) {
  if (!value.is_object()) return wrong(what, value);
  // Present members are read first and missing ones looked for afterwards, so a malformed or
  // unknown member is reported ahead of a missing one.
  for (const auto& [name, member] : value.items()) {
    const auto field = std::ranges::find(fields, std::string_view(name), &Field::name);
    if (field == fields.end()) return std::unexpected(fmt::format("unknown member `{}`", name));
    if (auto result = field->read(member); !result) {
      return std::unexpected(fmt::format("`{}`: {}", name, result.error()));
    }
  }
  for (const auto& field : fields) {
    if (field.required && !value.contains(field.name)) {
      return std::unexpected(fmt::format("missing member `{}`", field.name));
    }
  }
  return {};
}

template <typename T>
Field required(std::string_view name, T& out) {
  // The type of the output picks the read overload at compile time; the table itself sees only a
  // uniform function.
  return {name, true, [&out](const json& v) { return read(v, out); }};
}

template <typename T>
Field optional(std::string_view name, T& out) {
  // The flag only allows the member to be absent. Null is accepted because the targets passed here
  // are std::optional fields.
  return {name, false, [&out](const json& v) { return read(v, out); }};
}

Result read(const json& value, LogicalPosition& out) {
  return read_object(value, "an object with `x` and `y`", {required("x", out.x), required("y", out.y)});
}

Result read(const json& value, PreventOverflow& out) {
  // A boolean is settled first; anything else must be an object with both margins, each a whole
  // number from 0 up.
  if (value.is_boolean()) {
    out = value.get<bool>();
    return {};
  }
  OverflowMargin margin;
  if (auto result = read_object(value, "a boolean or an object with `width` and `height`",
                                {required("width", margin.width), required("height", margin.height)});
      !result) {
    return result;
  }
  out = margin;
  return {};
}

std::optional<std::uint8_t> hex_byte(std::string_view digits) {
  std::uint8_t byte = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16);
  // std::from_chars stops quietly at the first character that is not a digit: "1g" yields 1
  // without an error. Comparing the end position is what refuses it.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return byte;
}

// "#rgb", "#rgba", "#rrggbb", "#rrggbbaa", or a list of three or four bytes.
Result read(const json& value, Color& out) {
  constexpr std::string_view expected =
      "a colour \"#rgb\", \"#rgba\", \"#rrggbb\", \"#rrggbbaa\" or a list of 3 or 4 bytes";
  if (value.is_array()) {
    if (value.size() != 3 && value.size() != 4) return wrong(expected, value);
    // Alpha starts at 255, so a list of three bytes gives an opaque colour.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < value.size(); ++i) {
      if (auto result = read(value[i], channels[i]); !result) return wrong(expected, value);
    }
    out = Color{channels[0], channels[1], channels[2], channels[3]};
    return {};
  }
  if (!value.is_string()) return wrong(expected, value);
  const std::string text = value.get<std::string>();
  if (text.empty() || text.front() != '#') return wrong(expected, value);
  const std::string_view digits = std::string_view(text).substr(1);
  const bool short_form = digits.size() == 3 || digits.size() == 4;
  // Only 3, 4, 6 or 8 digits pass, which bounds the loop below to the four channels.
  if (!short_form && digits.size() != 6 && digits.size() != 8) return wrong(expected, value);
  const std::size_t width = short_form ? 1 : 2;
  std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
  // "#11223380" has a width of 2 and runs four times, giving 17, 34, 51 and 128. "#f80" has a
  // width of 1 and runs three times, giving 255, 136 and 0, with alpha left at 255.
  for (std::size_t i = 0; i * width < digits.size(); ++i) {
    std::string pair(digits.substr(i * width, width));
    if (short_form) pair += pair;  // "#f80" is "#ff8800"
    const auto byte = hex_byte(pair);
    if (!byte) return wrong(expected, value);
    channels[i] = *byte;
  }
  out = Color{channels[0], channels[1], channels[2], channels[3]};
  return {};
}

Result read(const json& value, WindowEffects& out) {
  // `effects` must be present, but an empty list satisfies it.
  return read_object(value, "an object with `effects`",
                     {required("effects", out.effects), optional("state", out.state),
                      optional("radius", out.radius), optional("color", out.color)});
}

}  // namespace

std::expected<WindowRecord, std::string> window_record_from_json(const json& object) {
  if (!object.is_object()) {
    return std::unexpected(fmt::format("a window record must be a JSON object, got {}", object.dump()));
  }
  WindowRecord record;
  for (const auto& [name, value] : object.items()) {
    // Three outcomes are kept apart: empty means no member has this name, otherwise it holds the
    // reader's success or error.
    std::optional<Result> result;
    for_each_window_member(record, [&](std::string_view json_name, std::string_view, auto& member) {
      // The walk cannot be stopped early, so the test on `result` skips further work after a
      // match. This call is compiled for every member type, so a type without a reader fails the
      // build.
      if (!result && json_name == name) result = read(value, member);
    });
    if (!result) {
      return std::unexpected(fmt::format("window record: unknown member `{}`", name));
    }
    if (!*result) {
      return std::unexpected(fmt::format("window record: `{}`: {}", name, result->error()));
    }
  }
  // Members are checked one by one, not against each other: an `x` without `y`, or a minimum above
  // its maximum, is returned as read.
  return record;
}

}  // namespace reelmark::shell::context
