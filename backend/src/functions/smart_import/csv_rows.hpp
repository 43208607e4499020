#pragma once
// Delimited text as rows of fields: quoted fields may hold the delimiter, line breaks and doubled
// quotes; the delimiter is whichever of comma, semicolon and tab the first line uses most.
#include <string>
#include <string_view>
#include <vector>

namespace reelmark::backend::functions::smart_import {

using CsvRow = std::vector<std::string>;

// The delimiter of the first non-empty line, or '\0' when it holds none of the three.
[[nodiscard]] char detect_delimiter(std::string_view text);

// Every non-empty row, each field trimmed of surrounding blanks.
[[nodiscard]] std::vector<CsvRow> read_rows(std::string_view text, char delimiter);

}  // namespace reelmark::backend::functions::smart_import
