#pragma once
// "camera-report": one camera report of a shoot day. data: {project {name}, report {report_number,
// title, status, date, director, camera_operator, first_ac, second_ac, camera_model, notes},
// shots [{scene_number, shot_number, description, roll, lens, focal_length, aperture,
// shutter_angle, frame_rate, iso, color_temp, filters, ..., takes [{take_number, clip_number,
// is_good, is_preferred, notes, issue_flags, lens, aperture, shutter_angle, frame_rate, iso}]}],
// shootDayLabel, exportDate, exportedBy, companyBranding}. Each shot entry is a group headed by
// its scene, shot and camera settings, with one row per take; a take's own lens, stop, frame
// rate, shutter and ISO win over the entry's.
#include <expected>
#include <string>

#include <nlohmann/json.hpp>

#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

[[nodiscard]] std::expected<Document, std::string> camera_report_document(const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
