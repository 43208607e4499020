/*
 * Builds one small schema in memory and runs requests against it without a database. A request is
 * parsed, then planned against the schema, then turned into a statement; plan_of stops after the
 * second step and statement_of goes on to the third. The first step that fails ends the run, and
 * its error is returned unchanged. Tests compare whole plans, including column defaults and keys,
 * so a change to a table here also changes what they must expect.
 */
#include "fixture.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "rest/request.hpp"

namespace reelmark::backend::rest::testing {
namespace {

// A null default means the column has none; otherwise it is the SQL expression as text.
nlohmann::json column(std::string name, std::string type, nlohmann::json default_expr = nullptr) {
  return {{"name", name}, {"type", type}, {"default", default_expr}};
}

nlohmann::json table(std::string name, nlohmann::json columns, std::vector<std::string> key,
                     std::vector<std::vector<std::string>> unique = {}) {
  // The primary key is also listed first among the unique keys. For user_settings that gives
  // [["user_id"]], and as the foreign key to profiles sits on the same column, each profile has at
  // most one row there.
  unique.insert(unique.begin(), key);
  return {{"name", name}, {"kind", "r"}, {"columns", columns}, {"primary_key", key}, {"unique_keys", unique}};
}

nlohmann::json foreign_key(std::string name, std::string from, std::string local, std::string to) {
  // The key points at the column "id", so the target table must have one. The arrays are spelled
  // out because nlohmann reads nested braces around two strings as an object member, not as a
  // pair.
  return {{"name", name},
          {"table", from},
          {"foreign_table", to},
          {"columns", nlohmann::json::array({nlohmann::json::array({local, "id"})})}};
}

SchemaCache build() {
  // The functions differ in what they return: nothing, one scalar, a set of table rows and a set
  // of scalars. The only argument of echo has an empty name, which makes it take the whole request
  // body; p_limit has a default, so a call may leave it out.
  nlohmann::json document = {
      {"relations",
       {table("projects",
              {column("id", "uuid", "gen_random_uuid()"), column("user_id", "uuid"),
               column("title", "text", "'Untitled Project'::text"), column("stage", "text"),
               column("data", "jsonb"), column("created_at", "timestamp with time zone")},
              {"id"}),
        table("profiles", {column("id", "uuid"), column("display_name", "text")}, {"id"}),
        table("project_collaborators",
              {column("id", "uuid"), column("project_id", "uuid"), column("user_id", "uuid"),
               column("role", "text")},
              {"id"}),
        table("user_settings", {column("user_id", "uuid"), column("theme", "text")}, {"user_id"}),
        table("messages",
              {column("id", "uuid"), column("sender_id", "uuid"), column("recipient_id", "uuid"),
               column("body", "text")},
              {"id"})}},
      {"foreign_keys",
       {foreign_key("projects_user_id_fkey", "projects", "user_id", "profiles"),
        foreign_key("project_collaborators_project_id_fkey", "project_collaborators", "project_id",
                    "projects"),
        foreign_key("project_collaborators_user_id_profiles_fkey", "project_collaborators", "user_id",
                    "profiles"),
        foreign_key("user_settings_user_id_fkey", "user_settings", "user_id", "profiles"),
        foreign_key("messages_sender_id_fkey", "messages", "sender_id", "profiles"),
        foreign_key("messages_recipient_id_fkey", "messages", "recipient_id", "profiles")}},
      {"functions",
       {{{"name", "heartbeat"},
         {"arguments", nlohmann::json::array()},
         {"returns_set", false},
         {"returns", "void"},
         {"return_type", "void"},
         {"return_table", nullptr},
         {"result_columns", nlohmann::json::array()}},
        {{"name", "can_read_project"},
         {"arguments",
          nlohmann::json::array({{{"name", "p_project_id"}, {"type", "uuid"}, {"has_default", false}}})},
         {"returns_set", false},
         {"returns", "scalar"},
         {"return_type", "boolean"},
         {"return_table", nullptr},
         {"result_columns", nlohmann::json::array()}},
        {{"name", "projects_like"},
         {"arguments",
          nlohmann::json::array({{{"name", "p_prefix"}, {"type", "text"}, {"has_default", false}},
                                 {{"name", "p_limit"}, {"type", "integer"}, {"has_default", true}}})},
         {"returns_set", true},
         {"returns", "composite"},
         {"return_type", "public.projects"},
         {"return_table", "projects"},
         {"result_columns", nlohmann::json::array()}},
        {{"name", "numbers"},
         {"arguments", nlohmann::json::array()},
         {"returns_set", true},
         {"returns", "scalar"},
         {"return_type", "integer"},
         {"return_table", nullptr},
         {"result_columns", nlohmann::json::array()}},
        {{"name", "echo"},
         {"arguments", nlohmann::json::array({{{"name", ""}, {"type", "jsonb"}, {"has_default", false}}})},
         {"returns_set", false},
         {"returns", "scalar"},
         {"return_type", "jsonb"},
         {"return_table", nullptr},
         {"result_columns", nlohmann::json::array()}}}}};
  auto cache = SchemaCache::from_json(document);
  // A mistake in the document surfaces here with the parser's text, before a test can plan against
  // it. As the exception leaves the static in schema() uninitialised, the next call builds again.
  if (!cache) throw std::runtime_error("test schema: " + cache.error());
  // *cache is an lvalue, so without the move the cache would be copied.
  return std::move(*cache);
}

}  // namespace

const SchemaCache& schema() {
  // Built on the first call and shared by later ones; the reference stays valid until the program
  // ends.
  static const SchemaCache cache = build();
  return cache;
}

http::Request request(std::string method, std::string target, std::string body, http::Headers headers) {
  http::Request r;
  r.method = std::move(method);
  // "/projects?limit=2" becomes path "/rest/v1/projects" and query "limit=2". Without a question
  // mark find gives npos, substr then takes the whole target, and the query stays empty. Nothing
  // is percent-decoded here.
  auto q = target.find('?');
  r.path = "/rest/v1" + target.substr(0, q);
  if (q != std::string::npos) r.query = target.substr(q + 1);
  r.body = std::move(body);
  r.headers = std::move(headers);
  return r;
}

std::expected<Plan, ApiError> plan_of(const http::Request& r) {
  auto api = parse_request(r);
  if (!api) return std::unexpected(api.error());
  return make_plan(*api, schema());
}

std::expected<Statement, ApiError> statement_of(const http::Request& r) {
  auto plan = plan_of(r);
  // Errors from parsing and from planning both arrive here, so a caller can't tell by the type
  // which step refused.
  if (!plan) return std::unexpected(plan.error());
  return build_statement(*plan);
}

}  // namespace reelmark::backend::rest::testing
