#pragma once
// "shotlist" and "storyboard": a project's shot list, as one table grouped by scene or as shot
// cards with their storyboard images. data: {project {name, aspectRatio}, scenes [{id, name,
// location, timeOfDay, setting, sceneNumber}], shots [{sceneId, shotNumber, description, type,
// angle, movement, duration, lens, status, notes, storyboardUrl, cast, customFields}],
// customFields [{id, label}], exportDate, exportedBy, companyBranding}. Scenes print in the order
// sent with their shots in the order sent; shots of a scene not sent are left out. A card's
// image is shown only as a data: URL, which the service makes of the stored storyboard.
#include <expected>
#include <string>

#include <nlohmann/json.hpp>

#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

// The heading of a scene: "Scene 4 · EXT. Harbour · Night · Pier 9", leaving out what is empty.
[[nodiscard]] std::string scene_heading(const nlohmann::json& scene);

[[nodiscard]] std::expected<Document, std::string> shotlist_document(const TemplateInput& input);
[[nodiscard]] std::expected<Document, std::string> storyboard_document(const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
