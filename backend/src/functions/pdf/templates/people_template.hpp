#pragma once
// "peoplelist": a project's cast and crew as one table, cast and crew in groups of their own, with
// each person's answer per shoot day as a column when availability is included. data: {project
// {name}, include "both" | "cast" | "crew", cast [{id, character_name, actor_name, email, phone,
// shoot_day_count}], crew [{id, name, role, status, email, phone, shoot_day_count}], shootDays
// [{id, dayNumber, date}], availability [{entity_id, shoot_day_id, status}], includeAvailability,
// exportDate, exportedBy, companyBranding}. Pay and deal fields are never printed.
#include <expected>
#include <string>

#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

[[nodiscard]] std::expected<Document, std::string> people_document(const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
