/*
 * Splits a screenplay's text into scenes and blocks and hands both as JSON to one database
 * function, which replaces the stored structure and returns its counts. The fields are checked
 * before the text is split, and the query runs as the caller, so the database decides who may
 * edit.
 */
#include "functions/parse_script.hpp"

#include <regex>

#include "functions/script/fountain_split.hpp"

namespace reelmark::backend::functions {
namespace {

using nlohmann::json;

constexpr std::size_t max_script_text_bytes = 8 * 1024 * 1024;

// Keeps malformed ids away from the ::uuid casts in the query. The pattern is compiled once, on
// first use.
bool is_uuid_text(const std::string& text) {
  static const std::regex uuid(
      "^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$");
  return std::regex_match(text, uuid);
}

// Returns the scenes and fills blocks, discarding what it held. A block without a character or
// scene gets an explicit null, so each row has the same keys.
json parse_rows_of(const script::SplitScript& split, json& blocks) {
  json scenes = json::array();
  for (const auto& scene : split.scenes) {
    scenes.push_back(
        {{"heading", scene.heading}, {"scene_number", scene.scene_number}, {"content", scene.content}});
  }
  blocks = json::array();
  for (const auto& block : split.blocks) {
    blocks.push_back({{"type", block.type},
                      {"content", block.content},
                      {"character", block.character ? json(*block.character) : json(nullptr)},
                      {"scene", block.scene ? json(*block.scene) : json(nullptr)}});
  }
  return scenes;
}

}  // namespace

http::Response parse_script(const FunctionCall& call) {
  if (call.caller.role != "authenticated") return failure(401, "sign in to parse a script");
  auto body = call.json_body();
  if (!body) return body.error();
  const auto project_id = text_field(*body, "project_id");
  if (!project_id || !is_uuid_text(*project_id)) return failure(400, "project_id must be a UUID");
  const auto script_id = text_field(*body, "script_id");
  // An absent script_id is allowed and stays an empty optional as the query's second parameter.
  if (script_id && !is_uuid_text(*script_id)) return failure(400, "script_id must be a UUID");
  const auto format = text_field(*body, "format").value_or("fountain");
  // Answered with status 200 before content is looked at, so a PDF request needs valid ids but no
  // text.
  if (format == "pdf") {
    return http::Response::json(200, {{"status", "pdf_unsupported"},
                                      {"message", "PDF parsing didn't yield any text on the server."}});
  }
  if (format != "fountain" && format != "txt") return failure(400, "format must be \"fountain\" or \"txt\"");
  const auto content = text_field(*body, "content");
  if (!content) return failure(400, "content must be the script's text");
  if (content->size() > max_script_text_bytes) return failure(413, "the script's text is too large");

  json blocks;
  // This call also fills blocks, so it has to come before the query that dumps them.
  const json scenes = parse_rows_of(script::split_fountain(*content), blocks);
  std::string stats;
  std::optional<db::Error> refused;
  auto ran = call.database.as_caller(call.caller, [&](db::Connection& conn) {
    auto answer =
        conn.exec("select public.replace_script_structure($1::uuid, $2::uuid, $3::jsonb, $4::jsonb)::text",
                  {*project_id, script_id, scenes.dump(), blocks.dump()});
    if (!answer) {
      refused = answer.error();
      return false;
    }
    // Copied out because the query's result ends with the callback, while the text is parsed after
    // it.
    stats = std::string(answer->value(0, 0));
    return true;
  });
  // The query's own error is looked at first, so a refusal raised by the database function is the
  // one reported.
  if (refused) return database_failure(*refused, call);
  if (!ran) return database_failure(ran.error(), call);
  // Parsed again so that stats is nested as JSON and not as a quoted string.
  return http::Response::json(200, {{"stats", json::parse(stats)}});
}

}  // namespace reelmark::backend::functions
