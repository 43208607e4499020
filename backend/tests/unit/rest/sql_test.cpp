/*
 * Pins the SQL text and the parameters that a REST request compiles to. statement_of turns a
 * request into either a statement or an error. Most tests hand a table of requests to
 * expect_statements, which looks for fragments in the text and compares the complete parameter
 * list. Fragments are matched character for character, so quoting, spacing and the $n numbers all
 * count, and a change in the order in which values are bound shows up in both places. The last
 * test covers the error side and what may become of hostile input.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "fixture.hpp"

namespace reelmark::backend::rest::testing {
namespace {

// Turns parameters into plain strings for comparison. A null parameter shows as <null>, so it
// cannot be told apart from that literal text.
std::vector<std::string> texts(const std::vector<db::Param>& params) {
  std::vector<std::string> out;
  for (const auto& p : params) out.push_back(p.value_or("<null>"));
  return out;
}

// The trailing defaults let a case stop after its parameters. Initialisation goes by position, so
// a case with headers must also spell out the body, even as "".
struct SqlCase {
  std::string method;
  std::string target;
  std::vector<std::string> fragments;  // must all appear in the statement
  // Compared whole and in order: the first entry is $1, the second $2. An empty list asserts that
  // nothing is bound.
  std::vector<std::string> params;
  std::string body = "";
  http::Headers headers = {};
};

// A missing fragment is reported and the loop goes on. A request that does not compile ends this
// function, so later cases in the same table do not run, though the calling test continues after
// it.
void expect_statements(std::initializer_list<SqlCase> cases) {
  for (const auto& c : cases) {
    auto statement = statement_of(request(c.method, c.target, c.body, c.headers));
    ASSERT_TRUE(statement) << c.target << ": " << statement.error().message << " "
                           << statement.error().details;
    for (const auto& fragment : c.fragments) {
      // Each fragment is searched from the start of the text, so a case does not check the order
      // of its fragments.
      EXPECT_NE(statement->text.find(fragment), std::string::npos)
          << c.target << "\n  missing: " << fragment << "\n  in: " << statement->text;
    }
    EXPECT_EQ(texts(statement->params), c.params) << c.target << "\n  " << statement->text;
  }
}

// Parameters are numbered as they appear in the SQL, and JSON path keys count as values:
// data->>theme=eq.dark binds theme as $1 and dark as $2. A numeric path step such as 0 is cast to
// int, a name to text. An in list is bound as one array literal however many items it has, so
// (a,"b,c") becomes {"a","b,c"} and needs only $1.
TEST(Statement, FiltersBecomeConditionsWithEveryValueAParameter) {
  // Targets are percent-encoded: %25 is a percent sign, %5C a backslash, %22 a double quote. So
  // *a%5C*b* reads as *a\*b* and becomes %a\*b%, while %25a%25 is already a LIKE pattern and
  // passes as %a%.
  expect_statements({
      {"GET",
       "/projects?select=id,title&title=eq.Film",
       {R"(SELECT "projects"."id" AS "id", "projects"."title" AS "title" FROM "public"."projects" AS "projects" WHERE "projects"."title" = $1)"},
       {"Film"}},
      {"GET",
       "/projects?stage=neq.Production&title=gte.B",
       {R"("projects"."stage" <> $1 AND "projects"."title" >= $2)"},
       {"Production", "B"}},
      {"GET", "/projects?title=like.*Film*", {R"("projects"."title" LIKE $1)"}, {"%Film%"}},
      {"GET", "/projects?title=ilike.%25a%25", {R"("projects"."title" ILIKE $1)"}, {"%a%"}},
      // A star after a backslash is a literal star, as LIKE reads it; an escaped backslash
      // before a star leaves the star a wildcard.
      {"GET", "/projects?title=ilike.*a%5C*b*", {R"("projects"."title" ILIKE $1)"}, {R"(%a\*b%)"}},
      {"GET", "/projects?title=like.%5C%5C*", {R"("projects"."title" LIKE $1)"}, {R"(\\%)"}},
      {"GET",
       "/projects?stage=is.null&title=not.is.null",
       {R"("projects"."stage" IS NULL AND NOT ("projects"."title" IS NULL))"},
       {}},
      {"GET", "/projects?id=in.(a,%22b,c%22)", {R"("projects"."id" = ANY($1))"}, {R"({"a","b,c"})"}},
      {"GET", "/projects?title=not.in.(x)", {R"(NOT ("projects"."title" = ANY($1)))"}, {R"({"x"})"}},
      {"GET", "/projects?title=eq(any).{a,b}", {R"("projects"."title" = ANY($1))"}, {"{a,b}"}},
      {"GET",
       "/projects?data->>theme=eq.dark&data->rank=gt.2",
       {R"("projects"."data"->>$1::text = $2)", R"("projects"."data"->$3::text > $4)"},
       {"theme", "dark", "rank", "2"}},
      {"GET",
       "/projects?data->list->0=eq.1",
       {R"("projects"."data"->$1::text->$2::int = $3)"},
       {"list", "0", "1"}},
      {"GET",
       "/projects?or=(stage.eq.Production,and(title.gt.B,stage.is.null))",
       {R"(("projects"."stage" = $1 OR ("projects"."title" > $2 AND "projects"."stage" IS NULL)))"},
       {"Production", "B"}},
      {"GET",
       "/projects?not.and=(stage.eq.a,title.eq.b)",
       {R"(NOT ("projects"."stage" = $1 AND "projects"."title" = $2))"},
       {"a", "b"}},
      {"GET",
       "/projects?title=fts(english).cats",
       {R"("projects"."title" @@ pg_catalog.to_tsquery($1::regconfig, $2))"},
       {"english", "cats"}},
  });
}

// Limit and offset are bound like other values, with a cast to bigint. The total is a typed NULL
// unless a count is asked for; the exact count is a subquery that repeats the filter and refers to
// the same $1, so x is bound once.
TEST(Statement, OrderPagesAndCounts) {
  // json_agg over no rows gives NULL, which is why the list form falls back to '[]'. The object
  // form takes element 0 of the aggregate instead. Dropping null fields is done in the SQL as
  // well.
  expect_statements({
      {"GET",
       "/projects?order=stage.asc.nullsfirst,created_at.desc",
       {R"(ORDER BY "projects"."stage" ASC NULLS FIRST, "projects"."created_at" DESC)"},
       {}},
      {"GET", "/projects?limit=10&offset=20", {R"(LIMIT $1::bigint OFFSET $2::bigint)"}, {"10", "20"}},
      {"GET",
       "/projects?select=id",
       {"NULL::bigint AS total", "coalesce(pg_catalog.json_agg(pgrst_t), '[]'::json)::text AS body"},
       {}},
      {"HEAD",
       "/projects?select=id&stage=eq.x",
       {R"((SELECT pg_catalog.count(*) FROM "public"."projects" AS "projects" WHERE "projects"."stage" = $1) AS total)"},
       {"x"},
       "",
       {{"Prefer", "count=exact"}}},
      {"GET",
       "/projects",
       {"(pg_catalog.json_agg(pgrst_t) -> 0)::text AS body"},
       {},
       "",
       {{"Accept", "application/vnd.pgrst.object+json"}}},
      {"GET",
       "/projects",
       {"pg_catalog.json_strip_nulls("},
       {},
       "",
       {{"Accept", "application/vnd.pgrst.array+json;nulls=stripped"}}},
  });
}

// Each embed becomes a lateral subquery with its own numbered alias; a nested one takes the next
// number, as pgrst_2 inside pgrst_1. The side that holds the foreign key decides the shape:
// projects.user_id points at one profile, giving row_to_json, while many collaborators point at
// one project, giving json_agg. The left join keeps parents that have no match.
TEST(Statement, EmbedsFollowForeignKeysInBothDirections) {
  // An inner embed tests the raw j for NULL. That works because json_agg over no rows is NULL, and
  // the fallback to '[]' is applied only in the output list; testing the value after the fallback
  // would keep every parent. A filter on the embed goes into its subquery, so role=eq.admin
  // narrows the collaborators and, through the NULL test, the projects.
  expect_statements({
      // many-to-one: an object or null
      {"GET",
       "/projects?select=title,owner:profiles(display_name)",
       {R"(LEFT JOIN LATERAL (SELECT pg_catalog.row_to_json("pgrst_1_r") AS j FROM (SELECT "pgrst_1"."display_name" AS "display_name" FROM "public"."profiles" AS "pgrst_1" WHERE "pgrst_1"."id" = "projects"."user_id") AS "pgrst_1_r") AS "pgrst_1_j" ON TRUE)",
        R"("pgrst_1_j".j AS "owner")"},
       {}},
      // one-to-many: an array, never null
      {"GET",
       "/projects?select=id,project_collaborators(role)",
       {R"(pg_catalog.json_agg("pgrst_1_r"))", R"("pgrst_1"."project_id" = "projects"."id")",
        R"(coalesce("pgrst_1_j".j, '[]'::json) AS "project_collaborators")"},
       {}},
      // one-to-one from the referenced side: an object
      {"GET", "/profiles?select=id,user_settings(theme)", {R"(pg_catalog.row_to_json("pgrst_1_r"))"}, {}},
      // a constraint name as hint, nested, with the inner join dropping parents without a match
      {"GET",
       "/projects?select=id,project_collaborators!inner(role,p:profiles!project_collaborators_user_id_"
       "profiles_fkey(display_name))&project_collaborators.role=eq.admin",
       {R"("pgrst_2"."id" = "pgrst_1"."user_id")",
        R"(WHERE "pgrst_1"."role" = $1 AND "pgrst_1"."project_id" = "projects"."id")",
        R"(WHERE "pgrst_1_j".j IS NOT NULL)"},
       {"admin"}},
      // a foreign key column names the relationship too
      {"GET",
       "/messages?select=body,sender_id(display_name)",
       {R"("pgrst_1"."id" = "messages"."sender_id")"},
       {}},
      {"GET",
       "/messages?select=body,from:profiles!sender_id(display_name)",
       {R"("pgrst_1"."id" = "messages"."sender_id")"},
       {}},
      // order and limit inside an embed
      {"GET",
       "/projects?select=id,project_collaborators(role)&project_collaborators.order=role.desc&project_"
       "collaborators.limit=2",
       {R"(ORDER BY "pgrst_1"."role" DESC LIMIT $1::bigint)"},
       {"2"}},
      // an inner embed with an empty list filters without adding a key, and the count sees it
      {"GET",
       "/projects?select=id,project_collaborators!inner()&project_collaborators.role=eq.viewer",
       {R"(SELECT pg_catalog.count(*) FROM "public"."projects" AS "projects" LEFT JOIN LATERAL)"},
       {"viewer"},
       "",
       {{"Prefer", "count=exact"}}},
  });
  // expect_statements can only check that text is present, so the absence of the output key is
  // checked separately.
  auto statement = statement_of(request("GET", "/projects?select=id,project_collaborators!inner()"));
  ASSERT_TRUE(statement);
  EXPECT_EQ(statement->text.find("AS \"project_collaborators\""), std::string::npos);
}

// The body is bound as one JSON parameter, serialised again with its keys sorted:
// {"user_id":"u","title":"A"} goes in and {"title":"A","user_id":"u"} is expected. Inserts wrap a
// single object in an array because they read it with jsonb_array_elements. An update keeps the
// bare object for jsonb_populate_record.
TEST(Statement, WritesShapeInsertUpsertUpdateAndDelete) {
  // The columns parameter fixes the insert list and its order, here user_id before title. An
  // upsert that names no conflict column still gets user_id as its target. With missing=default
  // each row is tested for the key, so the row for v, which has no title, takes the column
  // default; the tested key name is itself a parameter, $2.
  expect_statements({
      {"POST",
       "/projects?columns=%22user_id%22,%22title%22",
       {R"(INSERT INTO "public"."projects" AS "projects" ("user_id", "title") SELECT pgrst_body."user_id", pgrst_body."title" FROM pg_catalog.jsonb_array_elements($1::jsonb))"},
       {R"([{"title":"A","user_id":"u"},{"title":"B"}])"},
       R"([{"user_id":"u","title":"A"},{"title":"B"}])"},
      {"POST",
       "/user_settings?on_conflict=user_id&select=theme",
       {R"(ON CONFLICT ("user_id") DO UPDATE SET "theme" = EXCLUDED."theme", "user_id" = EXCLUDED."user_id" RETURNING "user_settings".*)"},
       {R"([{"theme":"dark","user_id":"u"}])"},
       R"({"user_id":"u","theme":"dark"})",
       {{"Prefer", "resolution=merge-duplicates"}, {"Prefer", "return=representation"}}},
      {"POST",
       "/user_settings",
       {R"(ON CONFLICT ("user_id") DO NOTHING)"},
       {R"([{"user_id":"u"}])"},
       R"({"user_id":"u"})",
       {{"Prefer", "resolution=ignore-duplicates, return=minimal"}}},
      {"POST",
       "/projects",
       {R"(CASE WHEN pg_catalog.jsonb_exists(pgrst_elem.j, $2) THEN pgrst_body."title" ELSE 'Untitled Project'::text END)"},
       {R"([{"title":"A","user_id":"u"},{"user_id":"v"}])", "title"},
       R"([{"title":"A","user_id":"u"},{"user_id":"v"}])",
       {{"Prefer", "missing=default"}}},
      {"PATCH",
       "/projects?id=eq.1",
       {R"(UPDATE "public"."projects" AS "projects" SET "title" = pgrst_body."title" FROM pg_catalog.jsonb_populate_record(NULL::"public"."projects", $1::jsonb) AS pgrst_body WHERE "projects"."id" = $2)"},
       {R"({"title":"x"})", "1"},
       R"({"title":"x"})"},
      {"DELETE",
       "/projects?id=eq.1&select=id",
       {R"(WITH pgrst_source AS (DELETE FROM "public"."projects" AS "projects" WHERE "projects"."id" = $1 RETURNING "projects".*))"},
       {"1"},
       "",
       {{"Prefer", "return=representation"}}},
  });
  // Without a representation a write is a bare statement: no RETURNING, so select policies do
  // not stand in the way of rows the caller may write but not read.
  auto minimal = statement_of(request("DELETE", "/projects?id=eq.1"));
  ASSERT_TRUE(minimal);
  // The shape tells a bare command apart from a statement that yields a body.
  EXPECT_EQ(minimal->shape, Statement::Shape::command);
  EXPECT_EQ(minimal->text.find("RETURNING"), std::string::npos);
}

// Arguments travel in a single JSON parameter, and the record definition gives each its declared
// type, such as uuid. On a GET, query keys are split: p_prefix matches an argument and goes into
// the JSON as $1, while title filters the function's result and is bound as $2.
TEST(Statement, FunctionCallsPassNamedArgumentsAsOneJsonParameter) {
  // Three special forms appear here: heartbeat has no arguments and binds nothing, numbers has a
  // result column named after the function that can be filtered by that name, and echo receives
  // the entire body as one unnamed jsonb value.
  expect_statements({
      {"POST", "/rpc/heartbeat", {R"(FROM "public"."heartbeat"() AS pgrst_call)"}, {}, "{}"},
      {"POST",
       "/rpc/can_read_project",
       {R"(pg_catalog.to_json("public"."can_read_project"("p_project_id" := pgrst_args."p_project_id"))::text AS body FROM pg_catalog.json_to_record($1::json) AS pgrst_args("p_project_id" uuid))"},
       {R"({"p_project_id":"x"})"},
       R"({"p_project_id":"x"})"},
      {"GET",
       "/rpc/projects_like?p_prefix=Film&title=neq.B&order=title.desc",
       {R"(WITH pgrst_source AS (SELECT "projects_like".* FROM pg_catalog.json_to_record($1::json))",
        R"(FROM pgrst_source AS "projects_like" WHERE "projects_like"."title" <> $2 ORDER BY "projects_like"."title" DESC)"},
       {R"({"p_prefix":"Film"})", "B"}},
      {"GET",
       "/rpc/numbers?numbers=gt.1",
       {R"(pg_catalog.json_agg(pgrst_t."numbers"))", R"("numbers"."numbers" > $1)"},
       {"1"}},
      {"POST", "/rpc/echo", {R"("public"."echo"($1::jsonb))"}, {R"({"any":[1]})"}, R"({"any":[1]})"},
  });
}

// Covers values, which may be refused or bound; names, which must be refused with an exact status
// and code; and an alias, which may hold arbitrary characters inside its quotes.
TEST(Statement, InjectionAttemptsAreRefusedOrStayParameters) {
  // Values of every kind end up as parameters, never in the text.
  const std::string evil = "x'); drop table projects; --";
  // The same text is tried as a plain value, a quoted value in a logic tree, a list item and a
  // JSON path key.
  for (const std::string& target :
       {"/projects?title=eq." + evil, "/projects?or=(title.eq.%22" + evil + "%22)",
        "/projects?title=in.(%22" + evil + "%22)", "/projects?data->>" + evil + "=eq.1"}) {
    auto statement = statement_of(request("GET", target));
    if (!statement) continue;  // refused is as good as parameterised
    EXPECT_EQ(statement->text.find("drop table"), std::string::npos) << target;
  }
  // Names that are not the grammar's or not the schema's are refused before any SQL exists.
  struct Case {
    std::string target;
    int status;
    std::string code;
  };
  // The code shows which check refused the name. PGRST100 is a request that does not fit the
  // grammar, such as title followed by an encoded semicolon; 42703 is a well-formed name that is
  // no column, such as secret; PGRST205 with 404 is an unknown table. The regclass case shows that
  // a real PostgreSQL type can still be refused as a cast. The last case carries a NUL character,
  // which PostgreSQL text cannot hold.
  for (const auto& c : std::initializer_list<Case>{
           {"/projects?select=id,title%3Bdrop%20table%20projects", 400, "PGRST100"},
           {"/projects?select=%22id%22%22%3B%20drop%22", 400, "PGRST100"},
           {"/projects?select=secret", 400, "42703"},
           {"/projects?order=title%3Bdrop", 400, "PGRST100"},
           {"/projects?order=secret.desc", 400, "42703"},
           {"/projects?secret=eq.1", 400, "42703"},
           {"/projects?or=(secret.eq.1)", 400, "42703"},
           {"/projects?or=(title.eq.1)%3Bdrop", 400, "PGRST100"},
           {"/projects?select=title::text%3Bdrop", 400, "PGRST100"},
           {"/projects?select=title::regclass", 400, "PGRST100"},
           {"/projects;drop", 404, "PGRST205"},
           {"/pg_authid", 404, "PGRST205"},
           {"/projects?title=eq.a%00b", 400, "PGRST100"},
       }) {
    auto statement = statement_of(request("GET", c.target));
    // The streamed message is evaluated only when the assertion fails, which is exactly when there
    // is a statement to read.
    ASSERT_FALSE(statement) << c.target << " compiled to " << statement->text;
    EXPECT_EQ(statement.error().status, c.status) << c.target;
    EXPECT_EQ(statement.error().code, c.code) << c.target << ": " << statement.error().message;
  }
  // An alias is only ever a quoted output name.
  auto aliased = statement_of(request("GET", "/projects?select=%22x%3B%20drop%20table%20projects%22:title"));
  // Unlike the values above, the client's words do appear in the SQL here. The double quotes
  // around them make them one identifier, semicolon included.
  ASSERT_TRUE(aliased);
  EXPECT_NE(aliased->text.find(R"("projects"."title" AS "x; drop table projects")"), std::string::npos);
}

}  // namespace
}  // namespace reelmark::backend::rest::testing
