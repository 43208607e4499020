#pragma once
// admin-insights: the console's named insights (funnels, retention, one account's milestones,
// engagement and daily activity), read from the activity the application records. Failures
// answer {code, message} with one of the console's insight codes; visitor and acquisition
// insights need an analytics service and answer not_configured here.
#include "functions/registry.hpp"

namespace reelmark::backend::functions::admin {

[[nodiscard]] http::Response admin_insights(const FunctionCall& call);

}  // namespace reelmark::backend::functions::admin
