#pragma once
// "gear-seed-import": writes gear records into the shared catalogue. Only operators may: the
// service role and application administrators; anyone else signed in gets 403. The body is a
// JSON array of records (at most 5000, at most 4 MiB); each is checked (seed_records.hpp) and a
// name already in the catalogue, ignoring case, is skipped. Answer: {imported, aliases_created,
// skipped, errors (the refused records with their reasons)}. Errors: 401 without a signed-in
// caller, 400 for a body that is not an array, 413 over the limits.
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

inline constexpr std::size_t kMaxGearSeedBytes = 4 * 1024 * 1024;

[[nodiscard]] http::Response gear_seed_import(const FunctionCall& call);

}  // namespace reelmark::backend::functions
