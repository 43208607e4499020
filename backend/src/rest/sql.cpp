/*
 * Turns a plan into the one SQL statement that answers its request. build_statement picks the
 * path: a function call, a write, or a plain read. One Builder goes along the whole path and
 * collects the parameters in the order they are rendered, so a placeholder is only right for the
 * Builder that made it, and the parameters are taken out last. Reads, writes that return rows and
 * calls that yield rows all end in rows_query and differ only in the source they read from.
 * Embedded resources nest by recursion, since a level renders its embeds and each embed renders a
 * level of its own.
 */
#include "rest/sql.hpp"

#include <algorithm>
#include <cctype>

#include "rest/quote.hpp"

namespace reelmark::backend::rest {
namespace {

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) text += separator;
    text += parts[i];
  }
  return text;
}

// An optional minus and then digits only: "-1" passes, "-" and "" do not. The lambda takes an
// unsigned char because isdigit is undefined for negative values.
bool is_integer(std::string_view text) {
  if (text.starts_with("-")) text.remove_prefix(1);
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
}

// The operators that end in the empty string have a syntax of their own, and condition handles
// them before it would ask here. A new operator needs a case in one of the two places.
std::string_view comparison(Op op) {
  switch (op) {
    case Op::eq:
      return "=";
    case Op::neq:
      return "<>";
    case Op::gt:
      return ">";
    case Op::gte:
      return ">=";
    case Op::lt:
      return "<";
    case Op::lte:
      return "<=";
    case Op::like:
      return "LIKE";
    case Op::ilike:
      return "ILIKE";
    case Op::match:
      return "~";
    case Op::imatch:
      return "~*";
    case Op::cs:
      return "@>";
    case Op::cd:
      return "<@";
    case Op::ov:
      return "&&";
    case Op::sl:
      return "<<";
    case Op::sr:
      return ">>";
    case Op::nxl:
      return "&>";
    case Op::nxr:
      return "&<";
    case Op::adj:
      return "-|-";
    default:
      return "";
  }
}

// The default branch is the one for Op::fts; condition calls this for the four text search
// operators only.
std::string_view text_search_function(Op op) {
  switch (op) {
    case Op::plfts:
      return "pg_catalog.plainto_tsquery";
    case Op::phfts:
      return "pg_catalog.phraseto_tsquery";
    case Op::wfts:
      return "pg_catalog.websearch_to_tsquery";
    default:
      return "pg_catalog.to_tsquery";
  }
}

// The client may write * for % in patterns, which needs no escaping in a URL. A star after a
// backslash stays a star, which LIKE then reads as the character itself, so a search can still
// ask for a literal star.
std::string like_pattern(std::string value) {
  // The flag covers exactly one character after a backslash: a*\*b becomes a%\*b. In \\* the
  // second backslash uses the flag up, so the star after it does become %.
  bool escaped = false;
  for (char& c : value) {
    if (escaped) {
      escaped = false;
    } else if (c == '\\') {
      escaped = true;
    } else if (c == '*') {
      c = '%';
    }
  }
  return value;
}

// The word only selects one of these fixed texts and never enters the SQL itself. Whatever is not
// one of the four words tested becomes IS UNKNOWN.
std::string_view is_test(std::string_view word) {
  if (word == "null") return "IS NULL";
  if (word == "not_null") return "IS NOT NULL";
  if (word == "true") return "IS TRUE";
  if (word == "false") return "IS FALSE";
  return "IS UNKNOWN";
}

// The parts of one level of the reply, rendered once so the count query reuses the same
// parameters as the rows query.
struct Level {
  // The select list, without the SELECT keyword.
  std::string items;
  std::string joins;        // every lateral join
  std::string inner_joins;  // only those that drop parent rows (enough for the count)
  std::string where;        // " WHERE …" or empty
  std::string order_limit;  // " ORDER BY … LIMIT … OFFSET …" or empty
};

// Renders the pieces of a statement and owns its parameters. The pieces come back as plain text,
// so one piece may appear twice in a statement and still refer to the same parameters.
class Builder {
 public:
  // The number is the size of the list after the push, so the first value is $1. Each call adds an
  // entry, even for a value that was passed before.
  std::string param(std::string value) {
    params_.emplace_back(std::move(value));
    return "$" + std::to_string(params_.size());
  }
  // Moves the list out, so it must come after the last piece has been rendered.
  std::vector<db::Param> take_params() { return std::move(params_); }

  std::string field(const std::string& alias, const Field& f) {
    std::string sql = quote_identifier(alias) + "." + quote_identifier(f.column);
    for (const JsonStep& step : f.path) {
      // The cast picks the operator's overload: int indexes an array, text looks up an object key.
      // A path of a and then 0, the last step as text, renders as ->$1::text->>$2::int. The cast
      // binds tighter than the arrow, so it applies to the parameter alone.
      sql += step.as_text ? "->>" : "->";
      sql += is_integer(step.key) ? param(step.key) + "::int" : param(step.key) + "::text";
    }
    return sql;
  }

  std::string condition(const std::string& alias, const Condition& c) {
    std::string lhs = field(alias, c.field);
    std::string sql;
    switch (c.op) {
      case Op::is:
        sql = lhs + " " + std::string(is_test(c.value));
        break;
      case Op::isdistinct:
        sql = lhs + " IS DISTINCT FROM " + param(c.value);
        break;
      case Op::in:
        // The whole list is one array parameter, so the SQL text stays the same for any length,
        // and an empty array matches no row.
        sql = lhs + " = ANY(" + param(array_literal(c.list)) + ")";
        break;
      case Op::fts:
      case Op::plfts:
      case Op::phfts:
      case Op::wfts: {
        // Without a configuration PostgreSQL uses its default_text_search_config setting.
        std::string config = c.fts_config ? param(*c.fts_config) + "::regconfig, " : "";
        std::string query = param(c.value);
        sql = lhs + " @@ " + std::string(text_search_function(c.op)) + "(" + config + query + ")";
        break;
      }
      default: {
        // Only LIKE and ILIKE translate the star; in the regular expressions of match and imatch
        // it keeps its own meaning. With a quantifier the value must be an array literal, and the
        // translation runs over the whole of it: {a*,b*} becomes LIKE ANY of {a%,b%}.
        std::string rhs = param(c.op == Op::like || c.op == Op::ilike ? like_pattern(c.value) : c.value);
        if (c.quantifier == Quantifier::any) rhs = "ANY(" + rhs + ")";
        if (c.quantifier == Quantifier::all) rhs = "ALL(" + rhs + ")";
        sql = lhs + " " + std::string(comparison(c.op)) + " " + rhs;
      }
    }
    // The parentheses make NOT cover the whole comparison. A comparison with null stays null under
    // NOT, so such a row matches neither the condition nor its negation.
    return c.negated ? "NOT (" + sql + ")" : sql;
  }

  // Walks the tree depth first. Every group gets parentheses, which keep an OR intact when the
  // caller joins it to other conditions with AND. A group needs at least one child, since an empty
  // pair of parentheses is not a valid condition.
  std::string expr(const std::string& alias, const Expr& e) {
    if (e.kind == Expr::Kind::condition) return condition(alias, e.condition);
    std::vector<std::string> parts;
    for (const Expr& child : e.children) parts.push_back(expr(alias, child));
    std::string sql = "(" + join(parts, e.kind == Expr::Kind::all ? " AND " : " OR ") + ")";
    return e.negated ? "NOT " + sql : sql;
  }

  // Without an explicit choice the PostgreSQL default holds: nulls come last when ascending and
  // first when descending. The limit is tested for presence, so a limit of 0 is rendered and
  // yields no rows, while an offset of 0 is left out.
  std::string order(const PlanNode& node) {
    std::vector<std::string> terms;
    for (const OrderTerm& t : node.order) {
      std::string term = field(node.alias, t.field) + (t.descending ? " DESC" : " ASC");
      if (t.nulls_first) term += *t.nulls_first ? " NULLS FIRST" : " NULLS LAST";
      terms.push_back(std::move(term));
    }
    std::string sql = terms.empty() ? "" : " ORDER BY " + join(terms, ", ");
    if (node.limit) sql += " LIMIT " + param(std::to_string(*node.limit)) + "::bigint";
    if (node.offset) sql += " OFFSET " + param(std::to_string(node.offset)) + "::bigint";
    return sql;
  }

  // The join, the filter of an inner embed and the output item all take the name from here, so
  // they agree on it.
  static std::string lateral_name(const PlanNode& embed) { return quote_identifier(embed.alias + "_j"); }

  // One level: its output items, its lateral joins to embedded resources and its conditions.
  // own_where is false for a write's reply, whose filters already chose the written rows.
  Level level(const PlanNode& node, std::vector<std::string> where, bool own_where) {
    // The incoming `where` holds the join conditions of an embed and is empty for the root. The
    // filters of inner embeds are appended to it, and the node's own conditions are put in front
    // at the end.
    Level out;
    for (const PlanNode& embed : node.embeds) {
      // An embed that is neither shown nor used to filter has no effect on the reply. An output
      // item that names an embed relies on its join being rendered here.
      if (!embed.output && !embed.inner) continue;
      std::string join =
          " LEFT JOIN LATERAL (" + embedded(embed, node.alias) + ") AS " + lateral_name(embed) + " ON TRUE";
      out.joins += join;
      // The join is a LEFT JOIN, so a parent without a match stays with a null j; the filter on j
      // is what drops it. That works for both kinds of relationship, since json_agg over no rows
      // is null as well.
      if (embed.inner) {
        out.inner_joins += join;
        where.push_back(lateral_name(embed) + ".j IS NOT NULL");
      }
    }
    std::vector<std::string> items;
    for (const OutputItem& item : node.items) {
      switch (item.kind) {
        case OutputItem::Kind::star:
          items.push_back(quote_identifier(node.alias) + ".*");
          break;
        case OutputItem::Kind::column:
          items.push_back(field(node.alias, item.field) + (item.cast ? "::" + *item.cast : "") + " AS " +
                          quote_identifier(item.key));
          break;
        case OutputItem::Kind::embed: {
          const PlanNode& embed = node.embeds[item.embed];
          std::string value = lateral_name(embed) + ".j";
          // A to-many embed without rows shows as [], whereas a to-one embed without a row stays
          // null.
          if (!embed.to_one) value = "coalesce(" + value + ", '[]'::json)";
          items.push_back(value + " AS " + quote_identifier(item.key));
          break;
        }
      }
    }
    out.items = join(items, ", ");
    if (own_where) {
      std::vector<std::string> own;
      for (const Expr& e : node.where) own.push_back(expr(node.alias, e));
      where.insert(where.begin(), own.begin(), own.end());
    }
    if (!where.empty()) out.where = " WHERE " + join(where, " AND ");
    // A write's reply gets no order or limit either, but the filters of its inner embeds still
    // apply and can leave a written row out of the reply.
    if (own_where) out.order_limit = order(node);
    return out;
  }

  // An embedded resource as a lateral subquery yielding one json value j: an object (or no
  // row) for a to-one relationship, an array (or null) for a to-many one.
  std::string embedded(const PlanNode& node, const std::string& parent_alias) {
    // Each pair is a column of the embedded relation and the column of the parent that it must
    // equal.
    std::vector<std::string> join_on;
    for (const auto& [mine, theirs] : node.join) {
      join_on.push_back(quote_identifier(node.alias) + "." + quote_identifier(mine) + " = " +
                        quote_identifier(parent_alias) + "." + quote_identifier(theirs));
    }
    // Order, limit and offset end up inside the lateral subquery, so they count per parent: a
    // limit of 5 gives each parent up to five rows.
    Level l = level(node, std::move(join_on), true);
    std::string rows = "SELECT " + l.items + " FROM " + quote_public(node.relation) + " AS " +
                       quote_identifier(node.alias) + l.joins + l.where + l.order_limit;
    std::string row_alias = quote_identifier(node.alias + "_r");
    // row_to_json gives one row per match, so a to-one join must match at most one row; a second
    // match would repeat the parent row in the reply.
    std::string aggregate =
        node.to_one ? "pg_catalog.row_to_json(" + row_alias + ")" : "pg_catalog.json_agg(" + row_alias + ")";
    return "SELECT " + aggregate + " AS j FROM (" + rows + ") AS " + row_alias;
  }

 private:
  std::vector<db::Param> params_;
};

// For a set of scalars the function's alias is also the name of its only column. Picking that
// column gives [1,2] where whole rows would give a list of objects.
std::string body_expression(const Plan& plan) {
  bool scalar_set = plan.call && plan.call->returns == Function::Returns::scalar;
  std::string aggregate = scalar_set
                              ? "pg_catalog.json_agg(pgrst_t." + quote_identifier(plan.root.alias) + ")"
                              : "pg_catalog.json_agg(pgrst_t)";
  // The arrow takes the first element out of the array, and with no rows the body is null rather
  // than []. Further rows are not visible in the body, but page still counts them.
  bool single = plan.single || (plan.call && !plan.call->returns_set);
  std::string body = single ? "(" + aggregate + " -> 0)" : "coalesce(" + aggregate + ", '[]'::json)";
  if (plan.strip_nulls) body = "pg_catalog.json_strip_nulls(" + body + ")";
  return body + "::text";
}

// SELECT total, page, body over the rows of one level read from `from`.
std::string rows_query(Builder& b, const Plan& plan, const std::string& from, bool own_where) {
  // The level is rendered once, before the count, and its joins and conditions are then pasted
  // into both queries. Rendering it twice would add every parameter a second time.
  Level root = b.level(plan.root, {}, own_where);
  std::string total = "NULL::bigint";
  // The count leaves out order, limit and offset: with 42 matching rows and a limit of 10, total
  // is 42 and page is 10.
  if (plan.count) total = "(SELECT pg_catalog.count(*) FROM " + from + root.inner_joins + root.where + ")";
  return "SELECT " + total + " AS total, pg_catalog.count(*) AS page, " + body_expression(plan) +
         " AS body FROM (SELECT " + root.items + " FROM " + from + root.joins + root.where +
         root.order_limit + ") AS pgrst_t";
}

std::string target(const Plan& plan) {
  return quote_public(plan.root.relation) + " AS " + quote_identifier(plan.root.alias);
}

// Only the root's own filters count here; embeds never narrow what an update or a delete touches.
// With no filters the text is empty and the statement covers every row the caller may change.
std::string root_conditions(Builder& b, const Plan& plan) {
  std::vector<std::string> where;
  for (const Expr& e : plan.root.where) where.push_back(b.expr(plan.root.alias, e));
  return where.empty() ? "" : " WHERE " + join(where, " AND ");
}

// The whole body travels as one JSON array parameter. PostgreSQL splits it into elements and turns
// each into a record of the table's type, which converts the values to the column types. An empty
// array inserts nothing.
std::string insert_sql(Builder& b, const Plan& plan) {
  const WritePlan& w = *plan.write;
  std::string table = quote_public(plan.root.relation);
  std::string rows = b.param(w.body.dump());
  std::vector<std::string> names;
  std::vector<std::string> values;
  for (std::size_t i = 0; i < w.columns.size(); ++i) {
    std::string name = quote_identifier(w.columns[i]);
    std::string value = "pgrst_body." + name;
    // Keys a row leaves out take the column default rather than null.
    if (w.missing_default && w.defaults[i]) {
      value = "CASE WHEN pg_catalog.jsonb_exists(pgrst_elem.j, " + b.param(w.columns[i]) + ") THEN " + value +
              " ELSE " + *w.defaults[i] + " END";
    }
    names.push_back(std::move(name));
    values.push_back(std::move(value));
  }
  // With no columns both lists are empty, which PostgreSQL accepts: each element then inserts a
  // row made of defaults.
  std::string sql =
      "INSERT INTO " + target(plan) + (names.empty() ? "" : " (" + join(names, ", ") + ")") + " SELECT " +
      join(values, ", ") + " FROM pg_catalog.jsonb_array_elements(" + rows +
      "::jsonb) AS pgrst_elem(j) CROSS JOIN LATERAL pg_catalog.jsonb_populate_record(NULL::" + table +
      ", pgrst_elem.j) AS pgrst_body";
  if (w.resolution != Resolution::none) {
    std::vector<std::string> conflict;
    for (const auto& c : w.conflict) conflict.push_back(quote_identifier(c));
    sql += " ON CONFLICT (" + join(conflict, ", ") + ")";
    std::vector<std::string> sets;
    for (const auto& name : names) sets.push_back(name + " = EXCLUDED." + name);
    // DO UPDATE needs at least one assignment, so an insert without columns falls back to DO
    // NOTHING. EXCLUDED is the row that was proposed for insertion.
    if (w.resolution == Resolution::ignore_duplicates || sets.empty()) sql += " DO NOTHING";
    else sql += " DO UPDATE SET " + join(sets, ", ");
  }
  return sql;
}

// The body is a single object here, so the record in FROM is one row and does not multiply the
// rows of the table. A listed column whose key is missing from the body is set to null. The column
// list must not be empty, which write_statement has ruled out before.
std::string update_sql(Builder& b, const Plan& plan) {
  const WritePlan& w = *plan.write;
  std::string table = quote_public(plan.root.relation);
  std::vector<std::string> sets;
  for (const auto& c : w.columns)
    sets.push_back(quote_identifier(c) + " = pgrst_body." + quote_identifier(c));
  std::string values = b.param(w.body.dump());
  std::string conditions = root_conditions(b, plan);
  return "UPDATE " + target(plan) + " SET " + join(sets, ", ") +
         " FROM pg_catalog.jsonb_populate_record(NULL::" + table + ", " + values + "::jsonb) AS pgrst_body" +
         conditions;
}

std::string delete_sql(Builder& b, const Plan& plan) {
  return "DELETE FROM " + target(plan) + root_conditions(b, plan);
}

Statement write_statement(Builder& b, const Plan& plan) {
  // An update with nothing to set changes nothing; it answers no rows without asking.
  if (plan.action == Action::update && plan.write->columns.empty()) {
    return {
        Statement::Shape::rows, "SELECT NULL::bigint AS total, 0::bigint AS page, '[]'::text AS body", {}};
  }
  // Whatever is neither an insert nor an update is rendered as a delete, so a new kind of write
  // needs its own branch here.
  std::string dml = plan.action == Action::insert   ? insert_sql(b, plan)
                    : plan.action == Action::update ? update_sql(b, plan)
                                                    : delete_sql(b, plan);
  // Without a representation there is no RETURNING, so rows the caller may write but not read
  // (select policies) can still be written, and the affected count is the answer.
  if (plan.returning == ReturnPreference::minimal) {
    return {Statement::Shape::command, std::move(dml), b.take_params()};
  }
  // The CTE takes the root's alias, so the plan's column references fit the written rows
  // unchanged. The outer query shares the write's snapshot: embedded tables show their state
  // before the write, and only RETURNING carries the new values.
  std::string sql = "WITH pgrst_source AS (" + dml + " RETURNING " + quote_identifier(plan.root.alias) +
                    ".*) " +
                    rows_query(b, plan, "pgrst_source AS " + quote_identifier(plan.root.alias), false);
  return {Statement::Shape::rows, std::move(sql), b.take_params()};
}

Statement call_statement(Builder& b, const Plan& plan) {
  const CallPlan& call = *plan.call;
  std::string from_arguments;
  std::vector<std::string> passed;
  // The body is either passed whole as the one positional argument, or split into typed columns by
  // json_to_record and passed by name. Named arguments need no order, and those not listed take
  // the function's defaults.
  if (call.whole_body) {
    passed.push_back(b.param(call.values.dump()) + "::" + call.body_type);
  } else if (!call.arguments.empty()) {
    std::vector<std::string> columns;
    for (const auto& [name, type] : call.arguments) {
      columns.push_back(quote_identifier(name) + " " + type);
      passed.push_back(quote_identifier(name) + " := pgrst_args." + quote_identifier(name));
    }
    from_arguments = "pg_catalog.json_to_record(" + b.param(call.values.dump()) + "::json) AS pgrst_args(" +
                     join(columns, ", ") + ")";
  }
  std::string invocation = quote_public(call.function) + "(" + join(passed, ", ") + ")";
  // LATERAL lets the call read the argument record, which is a single row, so the function is
  // invoked once.
  std::string from_call =
      (from_arguments.empty() ? "" : from_arguments + " CROSS JOIN LATERAL ") + invocation;

  if (call.returns == Function::Returns::nothing) {
    return {Statement::Shape::rows,
            "SELECT NULL::bigint AS total, pg_catalog.count(*) AS page, NULL::text AS body FROM " +
                from_call + " AS pgrst_call",
            b.take_params()};
  }
  // A single value needs no rows to aggregate, so page is fixed at 1. A null result gives a null
  // body, because to_json of null is null.
  if (call.returns == Function::Returns::scalar && !call.returns_set) {
    return {Statement::Shape::rows,
            "SELECT NULL::bigint AS total, 1::bigint AS page, pg_catalog.to_json(" + invocation +
                ")::text AS body" + (from_arguments.empty() ? "" : " FROM " + from_arguments),
            b.take_params()};
  }
  // Rows of a function: run it once into a CTE, then filter, order, count and page it like a table.
  std::string alias = quote_identifier(plan.root.alias);
  std::string sql = "WITH pgrst_source AS (SELECT " + alias + ".* FROM " + from_call + " AS " + alias + ") " +
                    rows_query(b, plan, "pgrst_source AS " + alias, true);
  return {Statement::Shape::rows, std::move(sql), b.take_params()};
}

}  // namespace

// The call is tested first, and a plan with neither a call nor a write is a read. The Builder
// lives for this one statement, so numbering starts at $1 each time.
Statement build_statement(const Plan& plan) {
  Builder b;
  if (plan.action == Action::call) return call_statement(b, plan);
  if (plan.write) return write_statement(b, plan);
  std::string sql = rows_query(b, plan, target(plan), true);
  return {Statement::Shape::rows, std::move(sql), b.take_params()};
}

}  // namespace reelmark::backend::rest
