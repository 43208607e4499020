/*
 * Checks the parsers for the query language of the REST interface: select lists, filters, logic
 * trees, order terms and column lists. Each turns text into a tree or list of values, and the
 * tests look at the parts of that result. The refusals matter as much as the readings, because
 * text left over after a valid start must fail the whole parse instead of being dropped. Parse
 * errors share the code PGRST100, with the particulars in the message or the details.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "rest/grammar.hpp"

namespace reelmark::backend::rest::grammar {
namespace {

TEST(SelectGrammar, ReadsAliasesCastsJsonStepsHintsAndNesting) {
  // Four items: a plain column, a renamed one, a JSON path with a cast, and an embed. In the embed
  // the alias stands before the colon, and after the relation come a relationship hint and the
  // join kind, each behind an exclamation mark.
  auto select = parse_select(
      "id,name:title,data->settings->>theme::text,"
      "collabs:project_collaborators!project_collaborators_user_id_profiles_fkey!inner(role,profiles(*))");
  ASSERT_TRUE(select) << select.error().message;
  ASSERT_EQ(select->size(), 4u);
  EXPECT_EQ((*select)[1].alias, "name");
  EXPECT_EQ((*select)[1].field.column, "title");
  const SelectItem& json = (*select)[2];
  EXPECT_EQ(json.field.column, "data");
  // The flag tells ->> (true, the value as text) from -> (false, the value as JSON).
  EXPECT_EQ(json.field.path, (std::vector<JsonStep>{{"settings", false}, {"theme", true}}));
  EXPECT_EQ(json.cast, "text");
  const SelectItem& embed = (*select)[3];
  EXPECT_EQ(embed.kind, SelectItem::Kind::embed);
  EXPECT_EQ(embed.alias, "collabs");
  EXPECT_EQ(embed.relation, "project_collaborators");
  EXPECT_EQ(embed.hint, "project_collaborators_user_id_profiles_fkey");
  EXPECT_EQ(embed.join, JoinKind::inner);
  ASSERT_EQ(embed.children.size(), 2u);
  // The second child is the nested embed profiles(*), whose own only child is the star.
  EXPECT_EQ(embed.children[1].children[0].kind, SelectItem::Kind::star);
}

TEST(SelectGrammar, RefusesWhatIsNotTheGrammar) {
  struct Case {
    std::string_view select;
    std::string_view reason;
  };
  // Several rows start with a valid item and fail on what follows, such as "a:b:c", where a second
  // alias is not allowed. A join kind without parentheses fails too, since a plain column can't be
  // joined. The last name passes 63 characters, PostgreSQL's limit for identifiers.
  for (const auto& c : std::initializer_list<Case>{
           {"id;drop table projects", "unexpected text"},
           {"id,", "expected a name"},
           {"title::text;select 1", "unexpected text"},
           {"profiles(display_name", "expected \")\""},
           {"\"unterminated", "unterminated quoted name"},
           {"a:b:c", "unexpected text"},
           {"id!inner", "needs an embedded resource"},
           {"...profiles(id)", "spreading"},
           {"x!a!b(id)", "more than one relationship hint"},
           {std::string_view("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"),
            "longer than 63"},
       }) {
    auto select = parse_select(c.select);
    ASSERT_FALSE(select) << c.select;
    EXPECT_EQ(select.error().code, "PGRST100") << c.select;
    EXPECT_EQ(select.error().status, 400) << c.select;
    EXPECT_NE(select.error().details.get<std::string>().find(c.reason), std::string::npos)
        << c.select << ": " << select.error().details;
  }
}

TEST(Grammar, BoundsNesting) {
  std::string select = "id";
  std::string logic = "a.eq.1";
  // Each round wraps both texts once more, giving 40 levels. The parsers must refuse such depth
  // with an error, because the nesting is chosen by whoever sends the request.
  for (int i = 0; i < 40; ++i) {
    select = "projects(" + select + ")";
    logic = "and(" + logic + ")";
  }
  auto deep_select = parse_select(select);
  ASSERT_FALSE(deep_select);
  EXPECT_NE(deep_select.error().details.get<std::string>().find("nested too deeply"), std::string::npos);
  auto deep_logic = parse_logic(true, false, "(" + logic + ")");
  ASSERT_FALSE(deep_logic);
  EXPECT_NE(deep_logic.error().details.get<std::string>().find("nested too deeply"), std::string::npos);
  // Five levels still parse, so the limit lies above five and below forty.
  EXPECT_TRUE(parse_select("a(b(c(d(e(id)))))"));
}

TEST(FilterGrammar, ReadsOperatorsNegationListsAndQuantifiers) {
  // Only "in" fills the list and leaves the value empty; the other operators do the reverse.
  struct Case {
    std::string_view text;
    Op op;
    bool negated;
    std::string_view value;
    std::vector<std::string> list;
  };
  // Only the dot after the operator separates, so "neq.a.b" has the value "a.b". "is" lowers NULL
  // to "null", while other values stay as written, stars and SQL text included. Quotes in a list
  // protect commas, and "in.()" is a valid empty list. A quantified operator keeps its braces in
  // the value.
  for (const auto& c : std::initializer_list<Case>{
           {"eq.1", Op::eq, false, "1", {}},
           {"neq.a.b", Op::neq, false, "a.b", {}},
           {"not.ilike.*film*", Op::ilike, true, "*film*", {}},
           {"is.NULL", Op::is, false, "null", {}},
           {"not.is.null", Op::is, true, "null", {}},
           {"in.(1,2)", Op::in, false, "", {"1", "2"}},
           {"in.(\"a,b\",\"say \\\"hi\\\"\",c)", Op::in, false, "", {"a,b", "say \"hi\"", "c"}},
           {"in.()", Op::in, false, "", {}},
           {"eq(any).{a,b}", Op::eq, false, "{a,b}", {}},
           {"gte.2026-01-01", Op::gte, false, "2026-01-01", {}},
           {"eq.'; drop table projects; --", Op::eq, false, "'; drop table projects; --", {}},
       }) {
    auto cond = parse_filter(Field{"x", {}}, c.text);
    ASSERT_TRUE(cond) << c.text << ": " << cond.error().details;
    EXPECT_EQ(cond->op, c.op) << c.text;
    EXPECT_EQ(cond->negated, c.negated) << c.text;
    EXPECT_EQ(cond->value, c.value) << c.text;
    EXPECT_EQ(cond->list, c.list) << c.text;
  }
}

TEST(FilterGrammar, RefusesUnknownOperatorsAndBadValues) {
  // Among these, "eq" has no dot or value, "is" takes only certain words, "in" needs both
  // parentheses, a quantifier needs a list in braces, and "like(all)x" lacks the dot after it.
  for (std::string_view text : {"eqx.1", "eq", "is.maybe", "in.(1,2", "in.1,2", "eq(any).1", "like(all)x"}) {
    auto cond = parse_filter(Field{"x", {}}, text);
    ASSERT_FALSE(cond) << text;
    EXPECT_EQ(cond.error().code, "PGRST100") << text;
    EXPECT_EQ(cond.error().message, "failed to parse filter (" + std::string(text) + ")");
  }
}

TEST(LogicGrammar, ReadsNestedGroupsWithQuotedValues) {
  // A first argument of false makes the root an "any" group. "not." before a nested group negates
  // the group as a whole, not its members.
  auto expr =
      parse_logic(false, false, "(a.eq.1,and(b.gt.2,c.is.null),not.or(d.in.(x,\"y,z\"),e.eq.\"p)q\"))");
  ASSERT_TRUE(expr) << expr.error().details;
  EXPECT_EQ(expr->kind, Expr::Kind::any);
  ASSERT_EQ(expr->children.size(), 3u);
  EXPECT_EQ(expr->children[0].condition.field.column, "a");
  EXPECT_EQ(expr->children[1].kind, Expr::Kind::all);
  EXPECT_EQ(expr->children[1].children[1].condition.op, Op::is);
  const Expr& negated = expr->children[2];
  EXPECT_EQ(negated.kind, Expr::Kind::any);
  EXPECT_TRUE(negated.negated);
  // The comma in "y,z" and the parenthesis in "p)q" are quoted, so neither ends its value or the
  // group early.
  EXPECT_EQ(negated.children[0].condition.list, (std::vector<std::string>{"x", "y,z"}));
  EXPECT_EQ(negated.children[1].condition.value, "p)q");
}

TEST(LogicGrammar, RefusesBrokenTrees) {
  // The outer parentheses are required and must balance, and a group may be neither empty nor end
  // in a comma. One bad condition inside refuses the whole tree.
  for (std::string_view text :
       {"a.eq.1", "(a.eq.1", "(a.eq.1,)", "(and(a.eq.1)", "(a.eq.1))", "(a.zz.1)", "(a;drop.eq.1)", "()"}) {
    auto expr = parse_logic(false, false, text);
    ASSERT_FALSE(expr) << text;
    EXPECT_EQ(expr.error().code, "PGRST100") << text;
  }
}

TEST(OrderGrammar, ReadsDirectionsAndNulls) {
  // Without a direction a term is ascending, and nulls_first stays empty unless the request names
  // a placement, so "not said" differs from "last". The placement may also follow the column
  // directly, as in the fourth term.
  auto terms = parse_order("stage.asc.nullsfirst,created_at.desc,data->>rank,title.nullslast");
  ASSERT_TRUE(terms) << terms.error().details;
  ASSERT_EQ(terms->size(), 4u);
  EXPECT_FALSE((*terms)[0].descending);
  EXPECT_EQ((*terms)[0].nulls_first, true);
  EXPECT_TRUE((*terms)[1].descending);
  EXPECT_FALSE((*terms)[1].nulls_first.has_value());
  EXPECT_EQ((*terms)[2].field.path, (std::vector<JsonStep>{{"rank", true}}));
  EXPECT_EQ((*terms)[3].nulls_first, false);
  // An empty order is an error, not an empty list, and ordering by a column of an embed is refused
  // in this form.
  for (std::string_view bad : {"title.up", "title.desc;drop", "profiles(name).asc", ""}) {
    EXPECT_FALSE(parse_order(bad)) << bad;
  }
}

TEST(ColumnGrammar, ReadsQuotedAndPlainLists) {
  auto columns = parse_columns("columns parameter", "\"user_id\",\"title\",stage");
  ASSERT_TRUE(columns);
  EXPECT_EQ(*columns, (std::vector<std::string>{"user_id", "title", "stage"}));
  // The text after the name makes the whole list fail; user_id is not returned on its own.
  EXPECT_FALSE(parse_columns("on_conflict parameter", "user_id) do nothing; --"));
}

}  // namespace
}  // namespace reelmark::backend::rest::grammar
