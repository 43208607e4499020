#pragma once
// Plan -> Statement: one SQL text with $n parameters. The statement builds the whole JSON reply
// inside PostgreSQL; names pass through quote_identifier, every value is a parameter.
//
// A rows statement answers one row: total (the exact count or null), page (rows in this
// answer) and body (the JSON text or null). A command statement is a bare write whose affected
// row count is the answer.
#include <string>
#include <vector>

#include "db/database.hpp"
#include "rest/plan.hpp"

namespace reelmark::backend::rest {

struct Statement {
  enum class Shape { rows, command };
  Shape shape = Shape::rows;
  std::string text;
  std::vector<db::Param> params;
};

Statement build_statement(const Plan& plan);

}  // namespace reelmark::backend::rest
