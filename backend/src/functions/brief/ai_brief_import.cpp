/*
 * Takes an uploaded brief from Base64 to a new project row. The request is checked first, then the
 * text is extracted and read by rules, then a configured model may override what the rules found,
 * and last the project is inserted as the caller. Both readers fill the same set of facts, so the
 * insert is the same with or without a model. A failure before the insert ends the request without
 * a project.
 */
#include "functions/brief/ai_brief_import.hpp"

#include <optional>
#include <string>

#include <spdlog/spdlog.h>

#include "encoding/base64.hpp"
#include "functions/ai_usage.hpp"
#include "functions/brief/brief_facts.hpp"
#include "functions/brief/brief_text.hpp"
#include "rest/error.hpp"

namespace reelmark::backend::functions {
namespace {

using nlohmann::json;

// The page refuses larger briefs before upload; the server holds the same line.
constexpr std::size_t kMaxBriefBytes = 3'670'016;

const char* const kRulesNote =
    "Read without a model: the title, logline, shooting dates, director and director of photography "
    "were taken from the brief where it names them. Scenes, cast, crew, locations and shoot days need "
    "a brief model, which this server does not have.";
const char* const kModelNote = "Read with the brief model.";

// A field of the wrong type counts as absent, so a number sent as filename falls back to an empty
// name.
std::optional<std::string> text_field(const json& body, const char* name) {
  const auto it = body.find(name);
  if (it == body.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// The same parts are named in kRulesNote; change both together.
json needs_model(bool with_model) {
  if (with_model) return json::array();
  return json::array({"scenes", "cast", "crew", "locations", "shoot_days"});
}

}  // namespace

http::Response ai_brief_import(const FunctionCall& call, const brief::ModelSettings& model) {
  auto body = call.json_body();
  if (!body) return body.error();
  const auto encoded = text_field(*body, "file_base64");
  const auto content_type = text_field(*body, "content_type");
  const auto filename = text_field(*body, "filename").value_or("");
  const auto workspace_id = text_field(*body, "workspace_id");
  if (!encoded || encoded->empty()) return failure(400, "file_base64 is required");
  if (!content_type || content_type->empty()) return failure(400, "content_type is required");
  const auto bytes = encoding::from_base64(*encoded, encoding::Base64::standard);
  if (!bytes) return failure(400, "file_base64 is not valid Base64");
  // Measured on the decoded bytes, not on the Base64 text, which is about a third longer. The
  // limit is 3.5 times 1,048,576, and a brief of exactly that size is accepted.
  if (bytes->size() > kMaxBriefBytes) return failure(413, "the brief is larger than 3.5 MB");

  // An empty url stands for a server without a brief model.
  const bool with_model = !model.url.empty();
  const bool image = brief::is_image_type(*content_type);
  // The rules work on text only, and no text is extracted from an image.
  if (image && !with_model) {
    return failure(
        422,
        "Reading an image brief needs a brief model, and this server has none. Upload the brief as "
        "PDF, DOCX, PPTX or text instead.");
  }
  std::string text;
  if (!image) {
    auto extracted = brief::extract_brief_text(*bytes, *content_type);
    if (!extracted) return failure(422, "The brief could not be read: " + extracted.error());
    text = std::move(*extracted);
  }
  // For an image the text is still empty, which leaves every fact unset, so all of them must come
  // from the model.
  auto facts = brief::recognise_brief(text);
  if (with_model) {
    json request = {{"filename", filename}, {"content_type", *content_type}, {"text", text}};
    // Only an image sends the file itself; for other briefs the model gets the extracted text.
    if (image) request["file_base64"] = *encoded;
    auto answer = brief::ask_model(model, request);
    if (!answer) {
      spdlog::warn("ai-brief-import: {}", answer.error());
      return failure(502, "The brief model could not read the brief: " + answer.error());
    }
    // Recorded as soon as the model has answered, so the usage counts even when the insert below
    // fails.
    record_ai_call(call, "brief_import", *answer);
    // The model wins over the rules field by field; what it leaves out keeps the recognised value.
    brief::merge_answer(facts, *answer);
  }

  std::string project_id;
  std::optional<db::Error> database_error;
  const auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    // Without a workspace the project goes to the caller's personal one; the insert policy
    // decides whether the caller may create a project there.
    auto rows = conn.exec(
        "insert into public.projects (workspace_id, title, logline, start_date, end_date, director, dp) "
        "values (coalesce($1::uuid, (select w.id from public.workspaces w "
        "                            where w.owner_id = (select auth.uid()) and w.type = 'personal')), "
        "        coalesce($2, 'Untitled Project'), $3, $4::date, $5::date, $6, $7) "
        "returning id",
        {workspace_id, facts.title, facts.logline, facts.start_date, facts.end_date, facts.director,
         facts.dp});
    // The error is kept outside the callback, because returning false rolls the work back but does
    // not say why.
    if (!rows) {
      database_error = rows.error();
      return false;
    }
    // An insert the policies refuse may come back without a row rather than an error.
    if (rows->rows() != 1) return false;
    project_id = std::string(rows->value(0, 0));
    return true;
  });
  // Work that returns false rolls back and counts as done, so its own error decides first.
  if (database_error || !ran) {
    const auto& error = database_error ? *database_error : ran.error();
    const auto api = rest::from_database(error, call.caller.role == "anon");
    return failure(api.status, "The project could not be created: " + error.message);
  }
  // Reached when the insert gave neither an error nor a row.
  if (project_id.empty()) {
    return failure(403, "The project could not be created: you may not create projects in that workspace");
  }
  // filled names only the facts that were found, so a project stored as 'Untitled Project' does
  // not list title.
  return http::Response::json(200, {{"project_id", project_id},
                                    {"filled", brief::filled_fields(facts)},
                                    {"needs_model", needs_model(with_model)},
                                    {"message", with_model ? kModelNote : kRulesNote}});
}

}  // namespace reelmark::backend::functions
