/*
 * Turns delimited text into rows in one pass each way: detect_delimiter judges the separator from
 * the first non-blank line, and read_rows then splits the whole text by the character it is given.
 * Both follow quotes, so a separator inside a quoted field neither counts nor splits.
 */
#include "functions/smart_import/csv_rows.hpp"

#include <array>

#include "functions/smart_import/text_scan.hpp"

namespace reelmark::backend::functions::smart_import {

char detect_delimiter(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    const auto line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!trimmed(line).empty()) {
      char best = '\0';
      std::size_t most = 0;
      bool quoted = false;
      std::array<std::size_t, 3> counts{};
      constexpr std::array<char, 3> candidates{',', ';', '\t'};
      for (const char c : line) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        for (std::size_t i = 0; i < candidates.size(); ++i) counts[i] += c == candidates[i] ? 1 : 0;
      }
      for (std::size_t i = 0; i < candidates.size(); ++i) {
        // The strict comparison lets the earlier candidate win a tie: one comma and one semicolon
        // give a comma.
        if (counts[i] > most) {
          most = counts[i];
          best = candidates[i];
        }
      }
      return best;
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return '\0';
}

std::vector<CsvRow> read_rows(std::string_view text, char delimiter) {
  std::vector<CsvRow> rows;
  CsvRow row;
  std::string field;
  bool quoted = false;
  const auto end_field = [&] {
    row.emplace_back(trimmed(field));
    field.clear();
  };
  const auto end_row = [&] {
    end_field();
    // A blank line arrives here as a single empty field and is dropped, while "a,,b" keeps its
    // empty middle field so the columns stay aligned.
    bool empty = true;
    for (const auto& value : row) empty = empty && value.empty();
    if (!empty) rows.push_back(std::move(row));
    row.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // A doubled quote adds one quote and skips the second, which would otherwise close the
      // field.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == delimiter) {
      end_field();
    } else if (c == '\n') {
      end_row();
    } else if (c != '\r') {
      field += c;
    }
  }
  // The last line may lack a line break, so its row is closed here.
  end_row();
  return rows;
}

}  // namespace reelmark::backend::functions::smart_import
