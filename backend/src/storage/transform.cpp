/*
 * Reads image transforms from a render URL's query or from a JSON object, and writes them back as
 * JSON for tokens. Both readers share the same range, resize and format checks and end in
 * complete, which insists on at least one side. They differ on unknown names: the query reader
 * skips them, since a URL carries other parameters too, while the JSON reader refuses them.
 */
#include "storage/transform.hpp"

#include <charconv>

namespace reelmark::backend::storage {
namespace {

std::string_view resize_name(Resize resize) {
  switch (resize) {
    case Resize::cover:
      return "cover";
    case Resize::contain:
      return "contain";
    case Resize::fill:
      return "fill";
  }
  // Reached only for a value outside the enumerators; it gives the function a result on every
  // path.
  return "cover";
}

std::expected<Resize, std::string> parse_resize(std::string_view text) {
  if (text == "cover") return Resize::cover;
  if (text == "contain") return Resize::contain;
  if (text == "fill") return Resize::fill;
  return std::unexpected("resize must be cover, contain or fill, not \"" + std::string(text) + "\"");
}

// Both bounds are inclusive. The value arrives as long long so that it is compared before
// narrowing: 5000000000 is reported as out of range instead of wrapping into some int.
std::expected<int, std::string> in_range(std::string_view name, long long value, int low, int high) {
  if (value < low || value > high) {
    return std::unexpected(std::string(name) + " must be a whole number from " + std::to_string(low) +
                           " to " + std::to_string(high) + ", not " + std::to_string(value));
  }
  return static_cast<int>(value);
}

std::expected<int, std::string> number_from_text(std::string_view name, std::string_view text, int low,
                                                 int high) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end position has to be checked
  // as well: "640px" parses as 640 but stops at the "p" and is refused. Empty text, a leading
  // space and a leading plus sign fail too.
  if (error != std::errc{} || end != text.data() + text.size()) {
    return std::unexpected(std::string(name) + " must be a whole number, not \"" + std::string(text) + "\"");
  }
  return in_range(name, value, low, high);
}

std::expected<int, std::string> number_from_json(std::string_view name, const nlohmann::json& value, int low,
                                                 int high) {
  if (value.is_number_integer()) return in_range(name, value.get<long long>(), low, high);
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // A float counts when it has no fraction: 640.0 is taken as 640, while 640.5 casts to 640,
    // differs from it and falls through to the error at the end.
    if (d == static_cast<double>(static_cast<long long>(d))) {
      return in_range(name, static_cast<long long>(d), low, high);
    }
  }
  // Numbers sent as text, such as "640", follow the same rules as in a query.
  if (value.is_string()) return number_from_text(name, value.get<std::string>(), low, high);
  return std::unexpected(std::string(name) + " must be a whole number");
}

// format "origin" keeps the stored format, the only output this server makes.
std::expected<void, std::string> check_format(std::string_view format) {
  if (format == "origin") return {};
  return std::unexpected("format must be \"origin\", not \"" + std::string(format) + "\"");
}

std::expected<Transform, std::string> complete(Transform transform) {
  // Quality or resize alone gives no target size, so a query of just quality=50 is refused.
  if (!transform.width && !transform.height) {
    return std::unexpected("a transform needs a width or a height");
  }
  return transform;
}

}  // namespace

// Quality and resize are written even when they hold the defaults, so a token keeps its meaning if
// the defaults change later. Unset sides are left out, and transform_from_json reads the result
// back as an equal Transform.
nlohmann::json Transform::to_json() const {
  nlohmann::json object = {{"quality", quality}, {"resize", resize_name(resize)}};
  if (width) object["width"] = *width;
  if (height) object["height"] = *height;
  return object;
}

std::expected<std::optional<Transform>, std::string> transform_from_query(const http::QueryParams& params) {
  Transform transform;
  bool asked = false;
  // Should a name occur twice, each value is checked and the later one wins.
  for (const auto& [name, value] : params) {
    if (name == "width" || name == "height") {
      auto number = number_from_text(name, value, 1, max_transform_side);
      if (!number) return std::unexpected(number.error());
      (name == "width" ? transform.width : transform.height) = *number;
    } else if (name == "quality") {
      auto number = number_from_text(name, value, 20, 100);
      if (!number) return std::unexpected(number.error());
      transform.quality = *number;
    } else if (name == "resize") {
      auto resize = parse_resize(value);
      if (!resize) return std::unexpected(resize.error());
      transform.resize = *resize;
    } else if (name == "format") {
      if (auto checked = check_format(value); !checked) return std::unexpected(checked.error());
    } else {
      // Skips the flag below, so a query holding only unrelated parameters still counts as asking
      // for no transform.
      continue;
    }
    // Any recognised name counts as asking, format included: format=origin without a width or
    // height therefore ends in complete's error, not in nullopt.
    asked = true;
  }
  if (!asked) return std::nullopt;
  return complete(transform);
}

std::expected<Transform, std::string> transform_from_json(const nlohmann::json& object) {
  if (!object.is_object()) return std::unexpected("the transform must be an object");
  Transform transform;
  for (const auto& [name, value] : object.items()) {
    // A null member is treated as absent, whatever its name, and leaves the default in place.
    if (value.is_null()) continue;
    if (name == "width" || name == "height") {
      auto number = number_from_json(name, value, 1, max_transform_side);
      if (!number) return std::unexpected(number.error());
      (name == "width" ? transform.width : transform.height) = *number;
    } else if (name == "quality") {
      auto number = number_from_json(name, value, 20, 100);
      if (!number) return std::unexpected(number.error());
      transform.quality = *number;
    } else if (name == "resize") {
      if (!value.is_string()) return std::unexpected("resize must be a text");
      auto resize = parse_resize(value.get<std::string>());
      if (!resize) return std::unexpected(resize.error());
      transform.resize = *resize;
    } else if (name == "format") {
      if (!value.is_string()) return std::unexpected("format must be a text");
      if (auto checked = check_format(value.get<std::string>()); !checked) {
        return std::unexpected(checked.error());
      }
    } else {
      // Refusing unknown names makes a misspelt option such as "widht" fail at signing instead of
      // being dropped silently.
      return std::unexpected("unknown transform option \"" + name + "\"");
    }
  }
  return complete(transform);
}

}  // namespace reelmark::backend::storage
