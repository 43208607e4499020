#pragma once
// Query result -> HTTP answer: status, Content-Range for counts and pages, Content-Type and
// the body; and errors in the client's {code, message, details, hint} shape.
#include "http/message.hpp"
#include "rest/error.hpp"
#include "rest/execute.hpp"
#include "rest/plan.hpp"

namespace reelmark::backend::rest {

http::Response error_response(const ApiError& error);

// May itself be an error (406 when one object was asked for and the rows are not exactly one,
// 416 for an offset past the end); callers roll the transaction back for any status >= 400.
http::Response respond(const Plan& plan, const QueryResult& result);

}  // namespace reelmark::backend::rest
