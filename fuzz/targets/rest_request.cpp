// The table API from the HTTP request to the statement: request line, headers and body are read
// into a request, planned against the unit tests' fixed schema and built into one statement,
// whose text must carry every value as a parameter.
//
// Input: "METHOD /path?query", then "Name: value" header lines, a blank line and the body.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "fixture.hpp"
#include "rest/plan.hpp"
#include "rest/request.hpp"
#include "rest/sql.hpp"
#include "support/check.hpp"
#include "support/input.hpp"
#include "support/statement_check.hpp"

namespace rest = reelmark::backend::rest;
using namespace reelmark::fuzz;

namespace {

// The column defaults the schema cache read from the catalog: SQL the statement may carry.
const std::vector<std::string>& schema_sql() {
  static const auto fragments = [] {
    std::vector<std::string> all;
    for (const auto& [name, relation] : rest::testing::schema().relations) {
      for (const auto& column : relation.columns) {
        if (column.default_expr) all.push_back(*column.default_expr);
      }
    }
    return all;
  }();
  return fragments;
}

// A refused request is answered with the error's JSON body, which must always be writable.
int answered(const rest::ApiError& error) {
  (void)reelmark::backend::http::Response::json(error.status, error.body());
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto [head, body] = split_once(as_text(data, size), "\n\n");
  auto [line, header_lines] = split_once(head, "\n");
  auto [method, target] = split_once(line, " ");
  auto [path, query] = split_once(target, "?");
  reelmark::backend::http::Request request;
  request.method = std::string(method);
  request.path = std::string(path);
  request.query = std::string(query);
  request.body = std::string(body);
  while (!header_lines.empty()) {
    auto [header, rest_of_lines] = split_once(header_lines, "\n");
    auto [name, value] = split_once(header, ": ");
    request.headers.emplace_back(name, value);
    header_lines = rest_of_lines;
  }

  auto parsed = rest::parse_request(request);
  if (!parsed) return answered(parsed.error());
  auto plan = rest::make_plan(*parsed, rest::testing::schema());
  if (!plan) return answered(plan.error());
  std::ostringstream printed;
  printed << *plan;
  const auto statement = rest::build_statement(*plan);
  const auto problem = statement_problem(statement.text, statement.params.size(), schema_sql());
  require(problem.empty(), "a planned statement is parameterised", problem + "\n" + statement.text);
  return 0;
}
