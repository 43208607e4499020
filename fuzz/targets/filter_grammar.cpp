// The query grammar of the table API and the row-change filter built on it. Input: the first
// line names the grammar ("select", "filter <field>", "or", "and", "not.or", "order", "columns",
// "realtime"), the rest is the text. A row-change filter that reads has only the operators it
// allows, each with a column and its values.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "realtime/filter.hpp"
#include "rest/grammar.hpp"
#include "support/check.hpp"
#include "support/input.hpp"

namespace grammar = reelmark::backend::rest::grammar;
namespace realtime = reelmark::backend::realtime;
using namespace reelmark::fuzz;

namespace {

constexpr std::array<std::string_view, 13> row_operators = {
    "eq", "neq", "lt", "lte", "gt", "gte", "in", "like", "ilike", "is", "match", "imatch", "isdistinct"};

void row_filter(std::string_view text) {
  const auto conditions = realtime::parse_filter(text);
  if (!conditions) return;
  require(!text.empty() || conditions->empty(), "an empty filter has no conditions");
  for (const auto& condition : *conditions) {
    require(!condition.column.empty(), "a row-change condition names a column", text);
    require(std::ranges::find(row_operators, condition.op) != row_operators.end(),
            "a row-change condition has a row operator", text);
    require(!condition.values.empty(), "a row-change condition has a value", text);
    require(condition.op == "in" || condition.values.size() == 1, "only in has several values", text);
    require(realtime::to_json(condition).is_object(), "a condition has its JSON form", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [which, text] = split_once(as_text(data, size), "\n");
  if (which == "select") {
    (void)grammar::parse_select(text);
  } else if (which.starts_with("filter ")) {
    if (auto field = grammar::parse_field(which.substr(7))) (void)grammar::parse_filter(*field, text);
  } else if (which == "or" || which == "and" || which == "not.or" || which == "not.and") {
    (void)grammar::parse_logic(which.ends_with("and"), which.starts_with("not."), text);
  } else if (which == "order") {
    (void)grammar::parse_order(text);
  } else if (which == "columns") {
    if (const auto columns = grammar::parse_columns("columns", text)) {
      for (const auto& column : *columns)
        require(!column.empty(), "a column list names no empty column", text);
    }
  } else if (which == "realtime") {
    row_filter(text);
  }
  return 0;
}
