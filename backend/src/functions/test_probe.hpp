#pragma once
// "test-probe", registered only when the backend runs for its own tests: it shows who the
// database sees for the caller, optionally sends a message through the outbox, and answers
// with the status the body asks for, so tests can drive the whole function path.
//   request  {status?: 200..599, mail_to?: address}
//   answer   {role, user_id, database_role, mailed} (or with "error" when status >= 400)
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response test_probe(const FunctionCall& call);

}  // namespace reelmark::backend::functions
