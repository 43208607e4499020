#pragma once
// Which function a call means: by name and the names of the arguments it is given.
#include <expected>
#include <string>
#include <vector>

#include "rest/error.hpp"
#include "rest/request.hpp"
#include "rest/schema.hpp"

namespace reelmark::backend::rest {

// A function of one unnamed json or jsonb argument called with POST takes the body as it is.
bool takes_whole_body(const Function& fn, const ApiRequest& request);

// The one function of that name that takes exactly the given arguments (those with defaults
// may be left out); `given` receives the argument names the request supplies.
std::expected<const Function*, ApiError> choose_function(const ApiRequest& request, const SchemaCache& schema,
                                                         std::vector<std::string>& given);

}  // namespace reelmark::backend::rest
