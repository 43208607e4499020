#pragma once
// The generic table document that list exports (shot list, gear, people…) build on: a heading
// with the brand's logo and name, the title and subtitle, then one table whose header row
// repeats on every page, optionally in titled groups, and a footer with the page number.
// An exporting template reads its own data into a TableDocument and prints table_document.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "functions/pdf/templates/registry.hpp"

namespace reelmark::backend::functions::pdf {

struct TableColumn {
  std::string key;    // the field of each row shown in this column
  std::string label;  // the header cell
  double width = 1;   // relative to the other columns
  bool align_right = false;
};

struct TableGroup {
  std::string title;  // a row spanning the table above the group's rows; empty for none
  std::vector<nlohmann::json> rows;
};

// The brand as the request carries it (companyBranding), applied only when its
// custom_branding flag is true.
struct TableBrand {
  std::string name;
  std::string primary_color;  // "#rrggbb"; anything else is ignored
  std::string logo;           // a data: URL, inlined by the service; anything else is ignored
};

struct TableDocument {
  std::string title;
  std::string subtitle;
  std::string exported_by;
  std::string export_date;
  std::vector<TableColumn> columns;
  std::vector<TableGroup> groups;
  TableBrand brand;
};

// The brand of data.companyBranding, empty when absent or switched off.
[[nodiscard]] TableBrand table_brand(const nlohmann::json& data);
// The brand's colour for headings and rules; a neutral dark grey without a valid one.
[[nodiscard]] std::string brand_accent(const TableBrand& brand);

// The cell text of a value: text as it is, numbers and true/false written out, lists joined
// with ", ", anything else empty.
[[nodiscard]] std::string cell_text(const nlohmann::json& value);

[[nodiscard]] Document table_document(const TableDocument& table, const TemplateInput& input);

}  // namespace reelmark::backend::functions::pdf
