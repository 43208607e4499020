#pragma once
// The filter of a row-change subscription, as the client sends it: conditions joined by
// commas (all must hold), each column=[not.]op.value, with the table API's operators that make
// sense on one row (eq, neq, lt, lte, gt, gte, in, like, ilike, is, match, imatch,
// isdistinct). Values that hold a comma or parenthesis come in double quotes. The conditions
// are evaluated by PostgreSQL on the changed row; this only reads and checks the text.
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace reelmark::backend::realtime {

struct FilterCondition {
  std::string column;
  std::string op;  // the operator's name as sent: "eq", "in", …
  bool negated = false;
  std::vector<std::string> values;  // one, or the list of in
  friend bool operator==(const FilterCondition&, const FilterCondition&) = default;
};

// The conditions of a filter; an empty text is no filter. The error says what is wrong where.
[[nodiscard]] std::expected<std::vector<FilterCondition>, std::string> parse_filter(std::string_view text);

// {column, op, negated, values}, as the database's change check reads it.
[[nodiscard]] nlohmann::json to_json(const FilterCondition& condition);

}  // namespace reelmark::backend::realtime
