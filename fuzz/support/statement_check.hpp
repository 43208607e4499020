#pragma once
// Whether a statement's text carries nothing of the request but quoted identifiers: outside
// double quotes it may hold only the statement builder's own words, numbers, operators and
// $n placeholders that name one of its parameters. A request value pasted into the text, or a
// name that escaped its quotes, shows up as an unknown word, a literal, a comment or a ';'.
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace reelmark::fuzz {

// The words the statement builder writes itself, the casts the planner allows and the column
// and argument types of the fixed schema.
inline constexpr std::string_view statement_words =
    "ALL AND ANY AS ASC BY CASE CONFLICT CROSS DELETE DESC DISTINCT DO ELSE END EXCLUDED "
    "FALSE FIRST FROM ILIKE INSERT INTO IS JOIN LAST LATERAL LEFT LIKE LIMIT NOT NOTHING "
    "NULL NULLS OFFSET ON OR ORDER RETURNING SELECT SET THEN TRUE UNKNOWN UPDATE WHEN "
    "WHERE WITH bigint body coalesce count false int j json json_agg json_strip_nulls "
    "json_to_record jsonb jsonb_array_elements jsonb_exists jsonb_populate_record null "
    "page pg_catalog pgrst_args pgrst_body pgrst_call pgrst_elem pgrst_source pgrst_t "
    "phraseto_tsquery plainto_tsquery regconfig row_to_json text to_json to_tsquery "
    "total true websearch_to_tsquery varchar char int2 int4 int8 integer smallint "
    "numeric decimal real float4 float8 boolean bool date time timestamp timestamptz "
    "interval uuid money with zone void public projects ";

inline bool is_statement_word(std::string_view word) {
  for (std::size_t at = statement_words.find(word); at != std::string_view::npos;
       at = statement_words.find(word, at + 1)) {
    const bool starts = at == 0 || statement_words[at - 1] == ' ';
    const std::size_t end = at + word.size();
    if (starts && (end == statement_words.size() || statement_words[end] == ' ')) return true;
  }
  return false;
}

// Empty when the text is parameterised; otherwise what was found where. Fragments are the
// schema's own SQL (column defaults from the catalog), which the text may carry as they are.
inline std::string statement_problem(std::string text, std::size_t params,
                                     const std::vector<std::string>& fragments) {
  for (const auto& fragment : fragments) {
    if (fragment.empty()) continue;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at)) {
      text.replace(at, fragment.size(), " ");
    }
  }
  auto at = [&](std::size_t i) { return " at " + std::to_string(i) + ": " + text.substr(i, 40); };
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      std::size_t j = i + 1;
      while (true) {
        j = text.find('"', j);
        if (j == std::string_view::npos) return "an unterminated identifier" + at(i);
        if (j + 1 < text.size() && text[j + 1] == '"') {
          j += 2;
          continue;
        }
        break;
      }
      i = j + 1;
    } else if (c == '\'') {
      if (text.compare(i, 4, "'[]'") == 0) {
        i += 4;
        continue;
      }
      return "a literal" + at(i);
    } else if (c == '$') {
      std::size_t j = i + 1;
      while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
      if (j == i + 1) return "a '$' that is no placeholder" + at(i);
      const auto digits = text.substr(i + 1, j - i - 1);
      if (digits.size() > 9 || std::stoul(digits) == 0 || std::stoul(digits) > params) {
        return "a placeholder without its parameter" + at(i);
      }
      i = j;
    } else if (c == ';' || text.compare(i, 2, "--") == 0 || text.compare(i, 2, "/*") == 0) {
      return "a statement separator or comment" + at(i);
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t j = i;
      while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_')) ++j;
      const auto word = std::string_view(text).substr(i, j - i);
      if (!is_statement_word(word)) return "an unknown word" + at(i);
      i = j;
    } else if (static_cast<unsigned char>(c) >= 0x80 ||
               std::iscntrl(static_cast<unsigned char>(c)) && c != '\n') {
      return "a byte outside quotes" + at(i);
    } else {
      ++i;
    }
  }
  return {};
}

}  // namespace reelmark::fuzz
