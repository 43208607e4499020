#pragma once
// "extract-markup-shots": the shots a crew's marks on script pages call for, proposed for the
// member's review. Body {projectId, pages: 1 to 20 PNG data URLs of the marked pages, legend:
// [{color, label}]}; answer {shots: [{scene_number, shot_type, description, camera, lens,
// movement, notes}]}, all texts. Reading the marks needs a model the deployment names (off by
// default); it gets {pages, legend} and answers {shots}, whose rows are checked and reduced to
// those text fields. Errors: 401 without a signed-in caller, 413 over the body limit, 400 for a
// bad body, 403 when the caller cannot edit the project's shot list, 503 without a model, 502 when the model
// fails or answers without a list of shots.
#include "functions/brief/brief_model.hpp"
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response extract_markup_shots(const FunctionCall& call,
                                                  const brief::ModelSettings& model);

}  // namespace reelmark::backend::functions
