#pragma once
// Image transforms as the client asks for them: in the query of a render URL
// (?width=640&height=400&resize=contain&quality=80) or as the `transform` object of a signing
// request. Sizes are pixels in 1..2500, quality 20..100 (80 when absent), resize cover (the
// default: fill the box and crop the overflow), contain (fit inside the box) or fill (stretch to
// the box). At least a width or a height is needed.
#include <expected>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "http/url.hpp"

namespace reelmark::backend::storage {

enum class Resize { cover, contain, fill };

struct Transform {
  std::optional<int> width;
  std::optional<int> height;
  int quality = 80;
  Resize resize = Resize::cover;

  bool operator==(const Transform&) const = default;
  // The object form, as signing requests carry it and signed tokens keep it.
  [[nodiscard]] nlohmann::json to_json() const;
};

inline constexpr int max_transform_side = 2500;

// The transform in a render URL's query; nullopt when the query asks for none. Parameters that
// are not transform parameters (token, cacheNonce …) are left to others.
[[nodiscard]] std::expected<std::optional<Transform>, std::string> transform_from_query(
    const http::QueryParams& params);

// The transform object of a signing request or a signed token.
[[nodiscard]] std::expected<Transform, std::string> transform_from_json(const nlohmann::json& object);

}  // namespace reelmark::backend::storage
