#pragma once
// "gearlist": a project's gear as one table, grouped by department, by owner or not at all.
// data: {project {name}, gear [{category, name, quantity, ownership, ownerAddress, pickupDate,
// dropoffDate, urgency, notes}], gearGroupBy "department" | "ownership" | "flat", exportDate,
// exportedBy, companyBranding}.
#include <expected>
#include <string>

#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

[[nodiscard]] std::expected<Document, std::string> gear_document(const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
