#pragma once
// The optional model that reads what plain rules cannot (images, free prose). It is an HTTP
// endpoint chosen at deployment; without one the brief import stays on its own rules.
#include <expected>
#include <string>

#include <nlohmann/json.hpp>

namespace reelmark::backend::functions::brief {

struct ModelSettings {
  std::string url;      // empty: no model
  std::string api_key;  // sent as a bearer token when set
};

// Posts the request ({filename, content_type, text, file_base64 for images}) and answers the
// endpoint's JSON object, or why there is none.
[[nodiscard]] std::expected<nlohmann::json, std::string> ask_model(const ModelSettings& model,
                                                                   const nlohmann::json& request);

}  // namespace reelmark::backend::functions::brief
