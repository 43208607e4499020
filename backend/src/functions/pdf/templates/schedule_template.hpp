#pragma once
// "schedule": a project's shooting schedule, one group per shoot day headed by its number, date,
// label, call and wrap, with the day's scene strips and blocks in timeline order. data: {project
// {name}, detailLevel, days [{dayNumber, date, label, callTime, wrapTime, totalMinutes, entries
// [strip {kind "strip", startTime, endTime, durationMinutes, sceneNumberDisplay, heading, setting,
// timeOfDay, location, pageEighths, shotCount, shots [{shotNumber, type, description,
// durationMinutes}]} | event {kind "event", label, timeLabel, durationMinutes}]}], exportDate,
// exportedBy, companyBranding}. A detailed export lists each strip's shots under it.
#include <expected>
#include <string>

#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

[[nodiscard]] std::expected<Document, std::string> schedule_document(const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
