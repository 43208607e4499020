/*
 * Turns marked script pages into proposed shots by asking a model; the shots go back to the caller
 * and are not stored here. The handler checks sign-in and body size first, then the body's fields,
 * then edit rights in the database, and last whether a model is configured, so a refused caller
 * never costs a model call. The model's answer passes through markup::shots_from_answer before any
 * of it is returned.
 */
#include "functions/markup/extract_markup_shots.hpp"

#include <spdlog/spdlog.h>

#include "functions/ai_usage.hpp"
#include "functions/markup/markup_shots.hpp"

namespace reelmark::backend::functions {
namespace {

using nlohmann::json;

// Whether the caller may add shots to the project: edit rights on its shot list, decided by the
// database as for the shots the page then creates.
std::expected<bool, db::Error> can_add_shots(const FunctionCall& call, const std::string& project_id) {
  bool allowed = false;
  // The callback can hand back just a bool, so the query's error is carried out of it here.
  std::optional<db::Error> failed;
  const auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    auto rows = conn.exec("select public.can_edit_page($1::uuid, 'shotlist')", {project_id});
    if (!rows) {
      failed = rows.error();
      return false;
    }
    // Anything but one row reading "t" counts as no; the row count is tested first so that value()
    // has a row to read.
    allowed = rows->rows() == 1 && rows->value(0, 0) == "t";
    return true;
  });
  // An error stays an error and is not folded into "not allowed": the handler answers it as a
  // database failure, not as 403.
  if (!ran) failed = ran.error();
  if (failed) return std::unexpected(*failed);
  return allowed;
}

// The project id is left out: the model gets the pages and the legend alone.
json model_request(const markup::MarkupRequest& request) {
  json legend = json::array();
  for (const auto& entry : request.legend) legend.push_back({{"color", entry.color}, {"label", entry.label}});
  return {{"pages", request.pages}, {"legend", std::move(legend)}};
}

}  // namespace

http::Response extract_markup_shots(const FunctionCall& call, const brief::ModelSettings& model) {
  if (!is_signed_in_user(call.caller)) return failure(401, "sign in to extract shots from a markup");
  // Tested on the raw body, before the work of parsing it as JSON.
  if (call.request.body.size() > markup::kMaxBodyBytes)
    return failure(413, "the marked pages are larger than 24 MB; send fewer pages");
  auto body = call.json_body();
  if (!body) return body.error();
  auto request = markup::read_request(*body);
  if (!request) return failure(400, request.error());

  const auto allowed = can_add_shots(call, request->project_id);
  if (!allowed) return database_failure(allowed.error(), call);
  if (!*allowed) return failure(403, "you cannot add shots to this project");

  if (model.url.empty())
    return failure(
        503, "Extracting shots from a markup needs the shot extraction model, and this server has none.");
  const auto answer = brief::ask_model(model, model_request(*request));
  if (!answer) {
    spdlog::warn("extract-markup-shots: {}", answer.error());
    return failure(502, "The shot extraction model could not read the pages. Try again.");
  }
  // Recorded before the answer's shape is checked, so a call that yields no usable shots is
  // recorded too.
  record_ai_call(call, "markup_shots", *answer);
  const auto shots = markup::shots_from_answer(*answer);
  if (!shots) {
    spdlog::warn("extract-markup-shots: {}", shots.error());
    return failure(502, "The shot extraction model gave an answer without shots. Try again.");
  }
  json list = json::array();
  for (const auto& shot : *shots) list.push_back(markup::to_json(shot));
  return http::Response::json(200, {{"shots", std::move(list)}});
}

}  // namespace reelmark::backend::functions
