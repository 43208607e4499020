#pragma once
// The record of model calls the console's AI usage page reads: one row per answered call, with
// the model and the tokens and cost the endpoint reported in its `usage` object.
#include <string_view>

#include <nlohmann/json.hpp>

#include "functions/registry.hpp"

namespace reelmark::backend::functions {

// Records one answered call of the model for `feature` as the caller. The model's answer may
// carry "model" and "usage" {prompt_tokens, completion_tokens, cost}; what it lacks counts 0.
// A failure to record is logged and never fails the feature.
void record_ai_call(const FunctionCall& call, std::string_view feature, const nlohmann::json& answer);

}  // namespace reelmark::backend::functions
