#pragma once
// ai-smart-import: contacts or gear items out of pasted text, a CSV, an image or a PDF, for a
// signed-in user's review. The body is {mode: "contacts" | "gear", content, content_type: "text" |
// "image"} (an image or PDF as a data URL); the answer {contacts} or {package_name?, items}.
// With a configured model the content goes to it and only the known fields of its answer, checked
// for kind and length, come back; without one text is read by the import's own rules and images
// are refused with 422. Errors: 401 without a signed-in caller, 400 for a bad body, 413 over the
// size limit, 502 when the model fails.
#include "functions/brief/brief_model.hpp"
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

// The largest content accepted: an image of a few megabytes as Base64, or a long pasted list.
inline constexpr std::size_t kMaxSmartImportBytes = 8 * 1024 * 1024;

[[nodiscard]] http::Response ai_smart_import(const FunctionCall& call, const brief::ModelSettings& model);

}  // namespace reelmark::backend::functions
