#pragma once
// The query-string grammar of the table API: select trees, filters, logic trees, order terms
// and column lists. Pure functions over decoded text; a failure says what and where.
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "rest/error.hpp"
#include "rest/query.hpp"

namespace reelmark::backend::rest::grammar {

// select=id,name:title,data->>theme::text,collabs:project_collaborators!fk!inner(role,profiles(*))
std::expected<std::vector<SelectItem>, ApiError> parse_select(std::string_view text);

// The value of a filter parameter: [not.]op[(any|all)].value, in.(a,"b,c"), is.null, fts(config).q
std::expected<Condition, ApiError> parse_filter(Field field, std::string_view text);

// The value of an or/and parameter: (a.eq.1,and(b.gt.2,c.is.null))
std::expected<Expr, ApiError> parse_logic(bool conjunction, bool negated, std::string_view text);

// order=col.desc.nullslast,data->>key
std::expected<std::vector<OrderTerm>, ApiError> parse_order(std::string_view text);

// A filter key's field: col or col->key->>key
std::expected<Field, ApiError> parse_field(std::string_view text);

// The name a filter operator has in the query string: eq, in, fts …
std::string_view operator_name(Op op);

// columns= and on_conflict=: a,b or "a","b"
std::expected<std::vector<std::string>, ApiError> parse_columns(std::string_view what, std::string_view text);

}  // namespace reelmark::backend::rest::grammar
