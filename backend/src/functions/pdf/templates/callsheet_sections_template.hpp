#pragma once
// "callsheet": a call sheet laid out from its data rather than from a page the client rendered:
// a header with the day, call, place and weather, then the announcements, the schedule, the
// talent, the crew and the walkie channels, each printed when it has entries. data: {project
// {name}, callsheet {title, generalCallTime, locationName, address, shootDayDate},
// schedulePdfDetailLevel ("simple" or "detailed"; only when the schedule alone is exported),
// meta {dayNumber, totalDays, announcements, walkieChannels [{channel, department}],
// durationOverrides, sceneShotOrder, scheduleDisplayFields, showShotsInSchedule,
// scheduleShareAsScenesOnly}, schedule [{id, type, sceneId, shotId, label, durationMinutes,
// scheduleHeading, scheduleDescription, sceneNumberDisplay, _startTime, _effectiveDuration}],
// shotsByScene {sceneId: [{id, shotNumber, description, type, lens, movement, angle, camera,
// cast_members, durationMinutes}]}, sceneMap {sceneId: {name, setting, timeOfDay, location}},
// weather {temperature_max, temperature_min, sunrise, sunset} or null, crew [{name, role, phone,
// email, callTime}], talent [{characterName, actorName, phone, email, callTime, pickupTime,
// hmuTime, status}], exportDate, exportedBy, companyBranding}. A schedule-only export prints the
// header and the schedule alone: a simple one its scene blocks and total, a detailed one each
// scene's shots under it in the sheet's order.
#include <expected>
#include <string>

#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

[[nodiscard]] std::expected<Document, std::string> callsheet_sections_document(const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
