/*
 * Turns a plan and its query result into the HTTP answer. The entry point respond first applies
 * the one-row rule, then branches on the plan: a function's single value is answered directly,
 * writes go through written, and table reads and set-returning functions go through rows. Those
 * helpers get status and body from answer and add Content-Range themselves. No state is kept
 * between calls.
 */
#include "rest/respond.hpp"

#include <string>

#include <nlohmann/json.hpp>

namespace reelmark::backend::rest {
namespace {

constexpr const char* array_type = "application/json; charset=utf-8";
constexpr const char* object_type = "application/vnd.pgrst.object+json; charset=utf-8";

// Without a body there is no Content-Type either, as on the 204 paths. A HEAD answer keeps the
// Content-Type and drops only the text.
http::Response answer(int status, const Plan& plan, std::optional<std::string> body) {
  http::Response response;
  response.status = status;
  if (body) {
    response.headers.emplace_back("Content-Type", plan.single ? object_type : array_type);
    if (!plan.head) response.body = std::move(*body);
  }
  return response;
}

// Content-Range: first-last/total, "*" for an empty page or an unknown total.
std::string content_range(long long first, long long page, std::optional<long long> total) {
  std::string range = page > 0 ? std::to_string(first) + "-" + std::to_string(first + page - 1) : "*";
  return range + "/" + (total ? std::to_string(*total) : "*");
}

http::Response rows(const Plan& plan, const QueryResult& result) {
  long long first = plan.root.offset;
  int status = 200;
  if (result.total) {
    // An offset equal to the total still passes: 57 of 57 is an empty page with status 206, and
    // only 58 is refused.
    if (first > *result.total) return error_response(errors::range_not_satisfiable(first, *result.total));
    if (result.page < *result.total) status = 206;
  }
  http::Response response = answer(status, plan, result.body.value_or(plan.single ? "null" : "[]"));
  response.headers.emplace_back("Content-Range", content_range(first, result.page, result.total));
  return response;
}

std::string location(const Plan& plan, const std::string& body) {
  // With exceptions off, unparsable text becomes a discarded value that is neither array nor
  // object, so the result is the bare relation path. For projects with primary key id, [{"id":7}]
  // gives "/projects?id=eq.7".
  auto rows = nlohmann::json::parse(body, nullptr, false);
  if (rows.is_array() && !rows.empty()) rows = rows.front();
  std::string query;
  for (const auto& key : plan.primary_key) {
    if (!rows.is_object() || !rows.contains(key)) continue;
    const auto& value = rows[key];
    query += (query.empty() ? "?" : "&") + key + "=eq." +
             (value.is_string() ? value.get<std::string>() : value.dump());
  }
  return "/" + plan.root.relation + query;
}

http::Response written(const Plan& plan, const QueryResult& result) {
  bool insert = plan.action == Action::insert;
  std::string range = "*/" + (plan.count ? std::to_string(result.page) : std::string("*"));
  http::Response response;
  switch (plan.returning) {
    case ReturnPreference::representation:
      response = answer(insert ? 201 : 200, plan, result.body.value_or(plan.single ? "null" : "[]"));
      break;
    case ReturnPreference::headers_only:
      response = answer(insert ? 201 : 204, plan, std::nullopt);
      if (insert && result.body) response.headers.emplace_back("Location", location(plan, *result.body));
      break;
    case ReturnPreference::minimal:
      response = answer(insert ? 201 : 204, plan, std::nullopt);
      break;
  }
  response.headers.emplace_back("Content-Range", std::move(range));
  return response;
}

}  // namespace

http::Response error_response(const ApiError& error) {
  http::Response response = http::Response::json(error.status, error.body());
  if (error.status == 401) response.headers.emplace_back("WWW-Authenticate", "Bearer");
  return response;
}

http::Response respond(const Plan& plan, const QueryResult& result) {
  // A function that returns no set yields one value rather than rows, so the one-row check must
  // not apply to it.
  bool function_value = plan.call && !plan.call->returns_set;
  if (plan.single && !function_value && result.page != 1) {
    return error_response(errors::single_row_required(result.page));
  }
  if (plan.call) {
    if (plan.call->returns == Function::Returns::nothing) return answer(204, plan, std::nullopt);
    if (function_value) return answer(200, plan, result.body.value_or("null"));
    return rows(plan, result);
  }
  if (plan.write) return written(plan, result);
  return rows(plan, result);
}

}  // namespace reelmark::backend::rest
