#pragma once
// A small schema and a helper that runs a request through request -> plan -> sql.
#include <expected>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "http/message.hpp"
#include "rest/error.hpp"
#include "rest/plan.hpp"
#include "rest/schema.hpp"
#include "rest/sql.hpp"

namespace reelmark::backend::rest::testing {

// projects, profiles, project_collaborators (to projects and, by a named key, to profiles),
// user_settings (one-to-one with profiles), messages (two keys to profiles), functions.
const SchemaCache& schema();

http::Request request(std::string method, std::string target, std::string body = "",
                      http::Headers headers = {});

std::expected<Plan, ApiError> plan_of(const http::Request& request);
std::expected<Statement, ApiError> statement_of(const http::Request& request);

}  // namespace reelmark::backend::rest::testing
