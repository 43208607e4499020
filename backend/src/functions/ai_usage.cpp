/*
 * Writes the model, token counts and cost of an answered model call to the database as the caller.
 * The answer is read defensively: a missing or mistyped part becomes 0 or an absent model instead
 * of an exception. A database failure ends in a log line and is not passed on to the feature that
 * made the call.
 */
#include "functions/ai_usage.hpp"

#include <optional>
#include <string>

#include <spdlog/spdlog.h>

namespace reelmark::backend::functions {
namespace {

// A non-negative number of the usage object as text, "0" when it is absent or no number.
std::string number_text(const nlohmann::json& usage, const char* name) {
  const auto it = usage.find(name);
  if (it == usage.end() || !it->is_number() || it->get<double>() < 0) return "0";
  // Integers are written without a decimal point, which the bigint casts need; a cost of 0.0042
  // keeps its fraction through dump().
  return it->is_number_integer() ? std::to_string(it->get<long long>())
                                 : nlohmann::json(it->get<double>()).dump();
}

}  // namespace

void record_ai_call(const FunctionCall& call, std::string_view feature, const nlohmann::json& answer) {
  // The contains test must come before the access, as operator[] on a const json with a missing
  // key is undefined behaviour.
  const nlohmann::json usage = answer.is_object() && answer.contains("usage") && answer["usage"].is_object()
                                   ? answer["usage"]
                                   : nlohmann::json::object();
  std::optional<std::string> model;
  if (answer.is_object() && answer.contains("model") && answer["model"].is_string())
    model = answer["model"].get<std::string>();
  std::optional<db::Error> failed;
  auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    auto done = conn.exec("select reelmark_admin.record_ai_call($1, $2, $3::bigint, $4::bigint, $5::numeric)",
                          {std::string(feature), model, number_text(usage, "prompt_tokens"),
                           number_text(usage, "completion_tokens"), number_text(usage, "cost")});
    if (!done) failed = done.error();
    return static_cast<bool>(done);
  });
  if (failed || !ran) {
    spdlog::warn("a {} model call was not recorded: {}", feature,
                 failed ? failed->message : ran.error().message);
  }
}

}  // namespace reelmark::backend::functions
