#pragma once
// What a brief's text says about the production, as far as plain rules can tell: the title,
// the logline, the shooting dates and the director and director of photography.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace reelmark::backend::functions::brief {

struct BriefFacts {
  std::optional<std::string> title;
  std::optional<std::string> logline;
  std::optional<std::string> start_date;  // yyyy-mm-dd
  std::optional<std::string> end_date;    // yyyy-mm-dd
  std::optional<std::string> director;
  std::optional<std::string> dp;
};

[[nodiscard]] BriefFacts recognise_brief(std::string_view text);

// The facts' JSON names that hold a value ("title", "logline", "start_date", ...).
[[nodiscard]] std::vector<std::string> filled_fields(const BriefFacts& facts);

// Fields of a model's answer over the facts: non-empty strings replace, dates only when they
// are real calendar dates in yyyy-mm-dd form.
void merge_answer(BriefFacts& facts, const nlohmann::json& answer);

// A date in any form the rules read ("2027-03-12", "12 March 2027", "March 12, 2027") as
// yyyy-mm-dd, or nullopt when it is not a real calendar date.
[[nodiscard]] std::optional<std::string> normalise_date(std::string_view text);

}  // namespace reelmark::backend::functions::brief
