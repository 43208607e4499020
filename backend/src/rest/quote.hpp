#pragma once
// The one way names reach SQL text: quoted identifiers. Values never do; they are parameters.
#include <string>
#include <string_view>
#include <vector>

namespace reelmark::backend::rest {

// "name" with embedded double quotes doubled.
std::string quote_identifier(std::string_view name);

// "public"."name"
std::string quote_public(std::string_view name);

// A PostgreSQL array literal {"a","b\"c"} for an = ANY($n) parameter.
std::string array_literal(const std::vector<std::string>& values);

}  // namespace reelmark::backend::rest
