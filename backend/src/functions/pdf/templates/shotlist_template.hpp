#pragma once
// "shotlist": a project's shots as one table grouped by scene. data: {project {name,
// aspectRatio}, scenes [{id, name, location, timeOfDay, setting}], shots [{sceneId, shotNumber,
// description, type, angle, movement, duration, lens, status, notes, cast, customFields {key:
// text}}], customFields [{id, key, label, field_type}], exportDate, exportedBy, companyBranding}.
// Scenes print in the order given with their shots under them; a shot whose scene is not listed
// is left out, as is a custom field without a key or label and any column no shot fills.
#include <string>

#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

// The heading of a scene's group: its name, then "INT. Kitchen - Day" from its parts.
[[nodiscard]] std::string shotlist_scene_title(const nlohmann::json& scene);

[[nodiscard]] std::expected<Document, std::string> shotlist_document(const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
