/*
 * Checks parse_filter, which turns the filter text of a change subscription into a list of
 * conditions or an error text. A condition holds the column, the operator, whether it is negated,
 * and the values. The first test compares whole lists for accepted text, and the second looks for
 * a telling phrase in the error for refused text.
 */
#include "realtime/filter.hpp"

#include <gtest/gtest.h>

namespace reelmark::backend::realtime {
namespace {

TEST(Filter, ConditionsAreReadWithTheirOperatorsAndValues) {
  struct Case {
    std::string_view text;
    std::vector<FilterCondition> conditions;
  };
  // Quotes protect commas, so in.(draft,"a,b") has two values, while a comma outside quotes and
  // brackets starts a new condition. Negation is kept in the flag: not.in becomes in with true,
  // and is.not_null becomes is null with true. The column ends at the first equals sign, so
  // id=eq.a=b has the value a=b.
  for (const auto& c : std::initializer_list<Case>{
           {"", {}},
           {"project_id=eq.7f3e", {{"project_id", "eq", false, {"7f3e"}}}},
           {"n=neq.5", {{"n", "neq", false, {"5"}}}},
           {"n=lt.5", {{"n", "lt", false, {"5"}}}},
           {"n=lte.5", {{"n", "lte", false, {"5"}}}},
           {"n=gt.5", {{"n", "gt", false, {"5"}}}},
           {"n=gte.5", {{"n", "gte", false, {"5"}}}},
           {"status=in.(draft,\"a,b\")", {{"status", "in", false, {"draft", "a,b"}}}},
           {"status=not.in.(x)", {{"status", "in", true, {"x"}}}},
           {"title=ilike.*scene*", {{"title", "ilike", false, {"*scene*"}}}},
           {"name=eq.\"a,b\"", {{"name", "eq", false, {"a,b"}}}},
           {"name=eq.\"say \\\"hi\\\"\"", {{"name", "eq", false, {"say \"hi\""}}}},
           {"deleted_at=is.null", {{"deleted_at", "is", false, {"null"}}}},
           {"deleted_at=is.not_null", {{"deleted_at", "is", true, {"null"}}}},
           {"n=gt.0,n=lt.100", {{"n", "gt", false, {"0"}}, {"n", "lt", false, {"100"}}}},
           {"id=eq.a=b", {{"id", "eq", false, {"a=b"}}}},
       }) {
    const auto parsed = parse_filter(c.text);
    // The error is streamed only when the assertion fails, which is the only time the result holds
    // one.
    ASSERT_TRUE(parsed.has_value()) << c.text << ": " << parsed.error();
    EXPECT_EQ(*parsed, c.conditions) << c.text;
  }
}

TEST(Filter, BadFiltersAreRefusedWithTheirReason) {
  struct Case {
    std::string_view text;
    std::string_view reason;
  };
  // An operator nobody knows, such as near, gets a different reason from one that is recognised
  // but not offered, such as cs or eq(any).
  for (const auto& c : std::initializer_list<Case>{
           {"project_id", "is not column=operator.value"},
           {"=eq.1", "is not column=operator.value"},
           {"n=near.5", "unknown operator"},
           {"tags=cs.{a}", "operator not supported"},
           {"n=eq(any).{1}", "operator not supported"},
           {"data->>k=eq.1", "not JSON paths"},
           {"n=in.()", "at least one value"},
           {"name=eq.\"open", "unterminated double quote"},
           {"n=in.(1,2", "unclosed"},
           {"n=eq.1)", "unbalanced"},
       }) {
    const auto parsed = parse_filter(c.text);
    ASSERT_FALSE(parsed.has_value()) << c.text;
    EXPECT_NE(parsed.error().find(c.reason), std::string::npos) << c.text << ": " << parsed.error();
  }
}

}  // namespace
}  // namespace reelmark::backend::realtime
