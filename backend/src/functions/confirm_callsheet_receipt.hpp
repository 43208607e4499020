#pragma once
// "confirm-callsheet-receipt": an e-mailed recipient confirms that they received a call sheet and
// will be present, with or without an account.
//   {tracking_token} -> {confirmed: true, confirmed_at}, the first confirmation's time on every
//                       later call; or 404 {error: "invalid_tracking_token"} alike for a token
//                       that is unknown and for one whose link was revoked or has expired, so
//                       the answer never tells which tokens exist. Nothing is marked on failure.
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response confirm_callsheet_receipt(const FunctionCall& call);

}  // namespace reelmark::backend::functions
