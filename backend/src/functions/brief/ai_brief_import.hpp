#pragma once
// ai-brief-import: turns a dropped brief into a project. The body is {file_base64,
// content_type, filename, workspace_id?}; the answer {project_id, filled, needs_model,
// message}. Without a configured model the text is read by plain rules; images then need one.
#include "functions/brief/brief_model.hpp"
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response ai_brief_import(const FunctionCall& call, const brief::ModelSettings& model);

}  // namespace reelmark::backend::functions
