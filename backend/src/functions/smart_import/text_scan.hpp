#pragma once
// Small scanners the import's rules read a line with: each finds one kind of value (an e-mail
// address, a pay rate, a phone number), cuts it out of the line and leaves a separator behind, so
// what remains splits cleanly into the line's other parts. Plain loops, no regular expressions:
// the text comes from a caller, and a backtracking matcher on a long line costs without bound.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelmark::backend::functions::smart_import {

[[nodiscard]] std::string trimmed(std::string_view text);
// At most `limit` bytes of the text, never cutting a UTF-8 character, trimmed.
[[nodiscard]] std::string cut_to(std::string_view text, std::size_t limit);
[[nodiscard]] std::string lowered(std::string_view text);

// The first e-mail address of the line (lower-cased), cut out of it.
[[nodiscard]] std::optional<std::string> take_email(std::string& line);

struct PayRate {
  double amount = 0;
  std::optional<std::string> currency{};  // a three-letter code
  std::optional<std::string> unit{};      // "hour", "day" or "flat"
};

// The first amount that a currency or a rate unit marks as pay ("$650/day", "AUD 80 per hour",
// "1200 EUR flat"), cut out of the line. A bare number is not a rate.
[[nodiscard]] std::optional<PayRate> take_pay_rate(std::string& line);

// The first run of 7 to 15 digits written as a phone number ("+61 412 345 678", "(02) 9876-5432"),
// as written, cut out of the line.
[[nodiscard]] std::optional<std::string> take_phone(std::string& line);

// The parts of what remains of a line, split at commas, semicolons, bars, tabs, colons, brackets
// and dashes between blanks; each trimmed, empty ones dropped.
[[nodiscard]] std::vector<std::string> split_parts(std::string_view line);

// A three-letter currency code this import recognises, upper-cased; none otherwise.
[[nodiscard]] std::optional<std::string> currency_code(std::string_view text);

// "hour", "day" or "flat" for the ways a rate unit is written ("hr", "per day", "daily"); none otherwise.
[[nodiscard]] std::optional<std::string> rate_unit(std::string_view text);

}  // namespace reelmark::backend::functions::smart_import
