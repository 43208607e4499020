/*
 * Checks the planner by comparing whole plans, so a field set by mistake fails a test as surely as
 * one left out. Small helpers build the expected plans, starting from default values and filling
 * in what a case needs. Requests run through plan_of from the fixture and its schema. As those
 * comparisons rest on the plan's equality and its printed text, both are tested as well, followed
 * by paging and the errors that planning gives.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fixture.hpp"

namespace reelmark::backend::rest::testing {
namespace {

// A plain column, its own name the key.
OutputItem col(std::string name) {
  // The field copies the name before the next line moves it away; the other order would leave the
  // field with an unspecified name.
  Field field{name, {}};
  return OutputItem::column(std::move(name), std::move(field), std::nullopt);
}

Expr filter_on(std::string column, Op op, std::string value) {
  // The kind and the negation keep their defaults, which stand for one plain condition. For "in"
  // the value is left empty and the caller fills the list.
  Expr expr;
  expr.condition.field.column = std::move(column);
  expr.condition.op = op;
  expr.condition.value = std::move(value);
  return expr;
}

PlanNode plan_node(std::string relation, std::string alias, std::string label,
                   std::vector<OutputItem> items) {
  PlanNode n;
  n.relation = std::move(relation);
  n.alias = std::move(alias);
  n.label = std::move(label);
  n.items = std::move(items);
  return n;
}

PlanNode table_node(const std::string& name, std::vector<OutputItem> items) {
  // At the root of a table read, relation, alias and label are all the table's name. Embeds and
  // function calls need them apart and use plan_node directly.
  return plan_node(name, name, name, std::move(items));
}

// A read of root; the other fields as the planner leaves them by default.
Plan reading(PlanNode root, std::vector<std::string> primary_key) {
  Plan plan;
  plan.root = std::move(root);
  plan.primary_key = std::move(primary_key);
  return plan;
}

WritePlan write_of(std::vector<std::string> columns, std::vector<std::optional<std::string>> defaults,
                   std::string_view body) {
  // Defaults run parallel to the columns, one entry for each, with nullopt where the column has
  // none.
  WritePlan write;
  write.columns = std::move(columns);
  write.defaults = std::move(defaults);
  // An empty text gives a JSON null instead of being parsed, which would throw.
  write.body = body.empty() ? nlohmann::json() : nlohmann::json::parse(body);
  return write;
}

CallPlan call_of(std::string function, Function::Returns returns, bool returns_set) {
  // Arguments, values and the whole-body settings stay at their defaults; a case sets them
  // afterwards when the call has any.
  CallPlan call;
  call.function = std::move(function);
  call.returns = returns;
  call.returns_set = returns_set;
  return call;
}

std::string printed(const Plan& plan) {
  std::ostringstream out;
  out << plan;
  return out.str();
}

struct PlanCase {
  std::string method;
  std::string target;
  std::string body;
  http::Headers headers;
  // A function, so a plan is built only when its case runs and can be filled in by several
  // statements.
  std::function<Plan()> expected;
};

TEST(Plan, RequestsBecomeWholePlans) {
  const std::vector<PlanCase> cases = {
      {"GET",
       "/projects?select=id,title&title=eq.Film&order=created_at.desc&limit=5",
       "",
       {},
       [] {
         Plan plan = reading(table_node("projects", {col("id"), col("title")}), {"id"});
         // "title=eq.Film" becomes one condition in the root's filter; the order term has no
         // placement for nulls because the request gives none.
         plan.root.where = {filter_on("title", Op::eq, "Film")};
         plan.root.order = {OrderTerm{Field{"created_at", {}}, true, std::nullopt}};
         plan.root.limit = 5;
         return plan;
       }},
      {"HEAD",
       "/profiles",
       "",
       {{"Prefer", "count=exact, tx=rollback"},
        {"Accept", "application/vnd.pgrst.object+json;nulls=stripped"}},
       [] {
         Plan plan = reading(table_node("profiles", {OutputItem::star()}), {"id"});
         // HEAD sets head, the Prefer header sets count and rollback, and the Accept type sets
         // single and strip_nulls. Without a select the items are just the star.
         plan.count = plan.head = plan.single = plan.strip_nulls = plan.rollback = true;
         return plan;
       }},
      // many-to-one: the embed joins the parent's key column to the child's id
      {"GET",
       "/projects?select=title,owner:profiles(display_name)",
       "",
       {},
       [] {
         // The 0 is the embed's index in root.embeds, so the item and that list must stay in step.
         Plan plan =
             reading(table_node("projects", {col("title"), OutputItem::embedded("owner", 0)}), {"id"});
         // The alias is generated, "pgrst_1", while the label keeps the name from the request,
         // "owner".
         PlanNode owner = plan_node("profiles", "pgrst_1", "owner", {col("display_name")});
         owner.to_one = true;
         // Each join pair names the embed's column first and the parent's second: profiles.id =
         // projects.user_id.
         owner.join = {{"id", "user_id"}};
         plan.root.embeds = {owner};
         return plan;
       }},
      // an inner embed without columns only filters; its own filters, order and page go to it
      {"GET",
       "/projects?select=id,project_collaborators!inner()&project_collaborators.role=eq.viewer"
       "&project_collaborators.order=role&project_collaborators.offset=2",
       "",
       {},
       [] {
         // The embed has no item here, since with output false it adds nothing to the answer.
         Plan plan = reading(table_node("projects", {col("id")}), {"id"});
         PlanNode collaborators = plan_node("project_collaborators", "pgrst_1", "project_collaborators", {});
         collaborators.inner = true;
         collaborators.output = false;
         // The key lies on the embed's side this time, project_collaborators.project_id =
         // projects.id, and to_one stays false because a project can have many collaborators.
         collaborators.join = {{"project_id", "id"}};
         collaborators.where = {filter_on("role", Op::eq, "viewer")};
         collaborators.order = {OrderTerm{Field{"role", {}}, false, std::nullopt}};
         collaborators.offset = 2;
         plan.root.embeds = {collaborators};
         return plan;
       }},
      {"POST",
       "/projects",
       R"({"title":"A","user_id":"u"})",
       {{"Prefer", "missing=default"}},
       [] {
         Plan plan = reading(table_node("projects", {OutputItem::star()}), {"id"});
         plan.action = Action::insert;
         // A single object in the body is planned as an array of one row. The defaults come from
         // the schema as SQL text: title has one, user_id has none.
         plan.write = write_of({"title", "user_id"}, {"'Untitled Project'::text", std::nullopt},
                               R"([{"title":"A","user_id":"u"}])");
         plan.write->missing_default = true;
         return plan;
       }},
      {"POST",
       "/user_settings?on_conflict=user_id&select=theme",
       R"([{"user_id":"u","theme":"dark"}])",
       {{"Prefer", "resolution=merge-duplicates,return=representation"}},
       [] {
         Plan plan = reading(table_node("user_settings", {col("theme")}), {"user_id"});
         plan.action = Action::insert;
         plan.returning = ReturnPreference::representation;
         // body keys in the JSON document's order, which is sorted
         plan.write = write_of({"theme", "user_id"}, {std::nullopt, std::nullopt},
                               R"([{"user_id":"u","theme":"dark"}])");
         // The conflict columns come from on_conflict and the resolution from the Prefer header.
         plan.write->conflict = {"user_id"};
         plan.write->resolution = Resolution::merge_duplicates;
         return plan;
       }},
      // headers-only reads back just the primary key, whatever the select says
      {"PATCH",
       "/projects?select=title&id=eq.7",
       R"({"title":"B"})",
       {{"Prefer", "return=headers-only"}},
       [] {
         // The select asks for title, but the items hold only id, the primary key.
         Plan plan = reading(table_node("projects", {col("id")}), {"id"});
         plan.action = Action::update;
         plan.returning = ReturnPreference::headers_only;
         plan.root.where = {filter_on("id", Op::eq, "7")};
         // For an update the body stays an object, unlike the array of rows of an insert.
         plan.write = write_of({"title"}, {"'Untitled Project'::text"}, R"({"title":"B"})");
         return plan;
       }},
      {"DELETE",
       "/projects?id=in.(a,b)",
       "",
       {},
       [] {
         Plan plan = reading(table_node("projects", {OutputItem::star()}), {"id"});
         plan.action = Action::remove;
         // The values of "in" go into the list, so the value is empty.
         Expr in = filter_on("id", Op::in, "");
         in.condition.list = {"a", "b"};
         plan.root.where = {in};
         // A delete carries a write part as well, though an empty one; a plan without it would not
         // be equal.
         plan.write = WritePlan{};
         return plan;
       }},
      // a GET call takes its arguments from the query; the other parameters filter the result
      {"GET",
       "/rpc/projects_like?p_prefix=Film&title=neq.B",
       "",
       {},
       [] {
         // The relation is the table whose rows the function returns, while alias and label are
         // the function's name. A call has no primary key.
         Plan plan =
             reading(plan_node("projects", "projects_like", "projects_like", {OutputItem::star()}), {});
         plan.action = Action::call;
         // Set for a call by GET; the POST calls below leave it false.
         plan.read_only = true;
         plan.root.where = {filter_on("title", Op::neq, "B")};
         plan.call = call_of("projects_like", Function::Returns::composite, true);
         // p_limit has a default and was not sent, so it is absent here. title is no argument of
         // the function and becomes a filter on its result.
         plan.call->arguments = {{"p_prefix", "text"}};
         plan.call->values = {{"p_prefix", "Film"}};
         return plan;
       }},
      // a set of plain values answers as one column named after the function
      {"POST",
       "/rpc/numbers",
       "",
       {},
       [] {
         // The relation is empty because the function returns no table's rows.
         Plan plan = reading(plan_node("", "numbers", "numbers", {col("numbers")}), {});
         plan.action = Action::call;
         plan.call = call_of("numbers", Function::Returns::scalar, true);
         return plan;
       }},
      {"POST",
       "/rpc/echo",
       R"({"any":[1]})",
       {},
       [] {
         // One plain value needs no output column, so the items stay empty, unlike for a set.
         Plan plan = reading(plan_node("", "echo", "echo", {}), {});
         plan.action = Action::call;
         plan.call = call_of("echo", Function::Returns::scalar, false);
         // The argument has no name, so the body is passed whole: {"any":[1]} is the value itself
         // and its key is not matched against arguments.
         plan.call->whole_body = true;
         plan.call->body_type = "jsonb";
         plan.call->values = nlohmann::json::parse(R"({"any":[1]})");
         return plan;
       }},
  };
  for (const auto& c : cases) {
    auto plan = plan_of(request(c.method, c.target, c.body, c.headers));
    // Stops at a refused request, since there is no plan to dereference; the message gives the
    // planner's own reason.
    ASSERT_TRUE(plan) << c.method << " " << c.target << ": " << plan.error().message;
    EXPECT_EQ(*plan, c.expected()) << c.method << " " << c.target;
  }
}

// Equality and the printed form both see every part of a plan, so a failing planner test shows
// what differs.
TEST(Plan, EveryPartCountsInEqualityAndPrinting) {
  // Filter, embed, write and call are all present in one plan, so every change below finds
  // something to alter. Each use calls this again and gets a fresh plan.
  auto base = [] {
    Plan plan = reading(table_node("projects", {col("title"), OutputItem::embedded("owner", 0)}), {"id"});
    plan.root.where = {filter_on("title", Op::eq, "Film")};
    plan.root.embeds = {plan_node("profiles", "pgrst_1", "owner", {col("display_name")})};
    // The empty text gives a null body, which the later change to an empty array must differ from.
    plan.write = write_of({"title"}, {std::nullopt}, "");
    plan.call = call_of("f", Function::Returns::scalar, false);
    return plan;
  };
  struct Change {
    std::string what;
    std::function<void(Plan&)> apply;
  };
  // Each entry alters one part and leaves the rest alone. A new field of a plan needs an entry
  // here, or nothing notices when equality or printing omits it. "Film " differs from "Film" by
  // one space, which the printed form has to show.
  const std::vector<Change> changes = {
      {"action", [](Plan& p) { p.action = Action::update; }},
      {"returning", [](Plan& p) { p.returning = ReturnPreference::representation; }},
      {"primary key", [](Plan& p) { p.primary_key = {"user_id"}; }},
      {"count", [](Plan& p) { p.count = true; }},
      {"read only", [](Plan& p) { p.read_only = true; }},
      {"item key", [](Plan& p) { p.root.items[0].key = "name"; }},
      {"item cast", [](Plan& p) { p.root.items[0].cast = "text"; }},
      {"json step",
       [](Plan& p) {
         p.root.items[0].field.path = {{"theme", true}};
       }},
      {"filter value", [](Plan& p) { p.root.where[0].condition.value = "Film "; }},
      {"filter operator", [](Plan& p) { p.root.where[0].condition.op = Op::neq; }},
      {"negation", [](Plan& p) { p.root.where[0].condition.negated = true; }},
      {"quantifier", [](Plan& p) { p.root.where[0].condition.quantifier = Quantifier::any; }},
      {"search config", [](Plan& p) { p.root.where[0].condition.fts_config = "english"; }},
      {"logic group",
       [](Plan& p) {
         Expr group;
         group.kind = Expr::Kind::any;
         group.children = {p.root.where[0]};
         // The old condition was copied into the group first, so only the shape changes: the same
         // test, now inside an "any" group of one.
         p.root.where[0] = group;
       }},
      {"order",
       [](Plan& p) {
         p.root.order = {OrderTerm{Field{"title", {}}, false, true}};
       }},
      {"limit", [](Plan& p) { p.root.limit = 0; }},
      {"embed alias", [](Plan& p) { p.root.embeds[0].alias = "pgrst_2"; }},
      {"embed to-one", [](Plan& p) { p.root.embeds[0].to_one = true; }},
      {"embed join",
       [](Plan& p) {
         p.root.embeds[0].join = {{"id", "user_id"}};
       }},
      {"write default", [](Plan& p) { p.write->defaults[0] = "''"; }},
      {"write body", [](Plan& p) { p.write->body = nlohmann::json::array(); }},
      {"no write", [](Plan& p) { p.write.reset(); }},
      {"call argument",
       [](Plan& p) {
         p.call->arguments = {{"a", "text"}};
       }},
      {"call values",
       [](Plan& p) {
         p.call->values = {{"a", "x"}};
       }},
      {"call result", [](Plan& p) { p.call->returns = Function::Returns::nothing; }},
  };
  const Plan original = base();
  // Two separate builds must be equal to begin with; otherwise the inequalities below would hold
  // whatever the change did.
  ASSERT_EQ(base(), original);
  for (const auto& change : changes) {
    // Starting afresh keeps changes from adding up, so a difference belongs to this entry alone.
    Plan changed = base();
    change.apply(changed);
    EXPECT_NE(changed, original) << change.what;
    EXPECT_NE(printed(changed), printed(original)) << change.what << ":\n" << printed(changed);
  }
}

TEST(Plan, PrintsAsIndentedText) {
  // The "or" parameter becomes one entry of the root's filter, and "owner.order" goes to the embed
  // labelled owner, not to the root.
  auto plan =
      plan_of(request("GET",
                      "/projects?select=title,owner:profiles(display_name)&or=(stage.is.null,title.in.(a,b))"
                      "&owner.order=display_name.desc.nullslast&limit=2",
                      "", {{"Prefer", "count=exact"}}));
  ASSERT_TRUE(plan) << plan.error().message;
  // Values are printed in quotes, column names are not. Settings left at their default, such as an
  // offset of 0, have no line of their own, and an embed is indented under its parent.
  EXPECT_EQ(printed(*plan),
            "read, returning minimal, count\n"
            "  primary key: [id]\n"
            "  root: projects as projects, label projects\n"
            "    items: [title: title, owner: embed 0]\n"
            "    where: [or(stage is \"null\", title in (\"a\", \"b\"))]\n"
            "    limit: 2\n"
            "    embed 0: profiles as pgrst_1, label owner, to-one, join [id = user_id]\n"
            "      items: [display_name: display_name]\n"
            "      order: [display_name desc nullslast]");
}

TEST(Plan, RangeHeaderAndLimitOverlap) {
  // Offset and limit are what the plan must hold once the header and the query parameters are
  // combined; nullopt means no upper bound.
  struct Case {
    std::string target;
    std::string range;
    long long offset;
    std::optional<long long> limit;
  };
  // The result is the overlap of both ranges. limit=3 covers rows 0 to 2 and the header 2 to 9, so
  // row 2 is left: offset 2, limit 1. offset=4 with limit=10 covers 4 to 13 and the header 0 to 5,
  // leaving rows 4 and 5. With both numbers at the 64-bit maximum their sum would overflow, so the
  // end is held at the maximum and one row remains. A range in bytes is ignored.
  for (const auto& c : std::initializer_list<Case>{
           {"/projects", "0-9", 0, 10},
           {"/projects", "5-", 5, std::nullopt},
           {"/projects?limit=3", "2-9", 2, 1},
           {"/projects?offset=4&limit=10", "0-5", 4, 2},
           {"/projects?limit=2", "", 0, 2},
           {"/projects?offset=9223372036854775807&limit=9223372036854775807", "0-", 9223372036854775807LL, 1},
           {"/projects", "bytes=0-9", 0, std::nullopt},
       }) {
    http::Headers headers;
    // An empty text means no header is sent, which is not the same as an empty header.
    if (!c.range.empty()) headers.emplace_back("Range", c.range);
    auto plan = plan_of(request("GET", c.target, "", headers));
    ASSERT_TRUE(plan) << c.target;
    EXPECT_EQ(plan->root.offset, c.offset) << c.target << " " << c.range;
    EXPECT_EQ(plan->root.limit, c.limit) << c.target << " " << c.range;
  }
}

TEST(Plan, ErrorsCarryTheClientsCodesAndStatuses) {
  struct Case {
    std::string method;
    std::string target;
    std::string body;
    http::Headers headers;
    int status;
    std::string code;
  };
  // Planning alone finds these, including 42703, PostgreSQL's code for an undefined column, for an
  // unknown on_conflict name. Two keys lead from messages to profiles, so the embed is ambiguous
  // and gives 300. A filter on collabs fails because the select embeds nothing by that name. PATCH
  // takes one object, not an array. A missing and an extra argument both count as no such
  // function. In the encoded text C2 91 is one character and 90 is a stray continuation byte.
  for (const auto& c : std::initializer_list<Case>{
           {"GET", "/projectz", "", {}, 404, "PGRST205"},
           {"GET", "/projects?select=id,nothing(id)", "", {}, 400, "PGRST200"},
           {"GET", "/messages?select=body,profiles(display_name)", "", {}, 300, "PGRST201"},
           {"GET", "/projects?collabs.role=eq.x", "", {}, 400, "PGRST108"},
           {"GET", "/projects?limit=-1", "", {}, 400, "PGRST100"},
           {"GET", "/projects", "", {{"Accept", "text/csv"}}, 406, "PGRST107"},
           {"GET", "/projects", "", {{"Accept-Profile", "auth"}}, 406, "PGRST106"},
           {"PUT", "/projects", "{}", {}, 405, "PGRST105"},
           {"POST", "/projects", "{\"nope\":1}", {}, 400, "PGRST204"},
           {"POST", "/projects", "{not json", {}, 400, "PGRST102"},
           {"POST", "/projects", "[1,2]", {}, 400, "PGRST102"},
           {"PATCH", "/projects", "[{}]", {}, 400, "PGRST102"},
           {"POST",
            "/user_settings?on_conflict=nope",
            "{}",
            {{"Prefer", "resolution=merge-duplicates"}},
            400,
            "42703"},
           {"POST", "/rpc/heartbeet", "{}", {}, 404, "PGRST202"},
           {"POST", "/rpc/can_read_project", "{}", {}, 404, "PGRST202"},
           {"POST", "/rpc/can_read_project", "{\"p_project_id\":1,\"extra\":2}", {}, 404, "PGRST202"},
           {"GET", "/rpc/projects_like?p_prefix=a&title=zz.1", "", {}, 400, "PGRST100"},
           {"GET", "/rpc/projects_like?p_prefix=%C2%91%90", "", {}, 400, "PGRST100"},  // not UTF-8
           {"GET", "/", "", {}, 404, "PGRST125"},
       }) {
    auto plan = plan_of(request(c.method, c.target, c.body, c.headers));
    ASSERT_FALSE(plan) << c.method << " " << c.target;
    EXPECT_EQ(plan.error().status, c.status) << c.method << " " << c.target;
    EXPECT_EQ(plan.error().code, c.code) << c.method << " " << c.target << ": " << plan.error().message;
  }
  // The table above already holds this request, so the result is known to be an error. The name is
  // one letter away from heartbeat, close enough for a suggestion.
  auto hinted = plan_of(request("POST", "/rpc/heartbeet", "{}"));
  EXPECT_EQ(hinted.error().hint, "Perhaps you meant to call the function public.heartbeat");
  auto ambiguous = plan_of(request("GET", "/messages?select=profiles(*)"));
  // One entry for each possible relationship: the sender's key and the recipient's.
  EXPECT_EQ(ambiguous.error().details.size(), 2u);
}

}  // namespace
}  // namespace reelmark::backend::rest::testing
