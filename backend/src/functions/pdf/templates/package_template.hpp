#pragma once
// "equipment-packages": the user's gear packages as one table, a group per package headed by its
// name, owner and address, with each item's department, quantity, weight and power draw. data:
// {packages [{name, ownershipName, ownerAddress, items [{name, category, quantity, weightKg,
// powerWatts}]}], totalItems, exportDate, exportedBy, companyBranding}.
#include <expected>
#include <string>

#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

[[nodiscard]] std::expected<Document, std::string> package_document(const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
