/*
 * Turns a parsed request and the schema cache into a Plan: a tree of nodes carrying output,
 * filters, order and paging, with a write or call part where needed. make_plan resolves the target
 * first, and Planner then walks the select tree and adds a node per embed. Only after that does
 * apply_modifiers find nodes by label and attach filters, order and pages. The first error at any
 * step ends planning and is returned.
 */
#include "rest/plan.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <string_view>

#include "rest/function_choice.hpp"
#include "rest/relationship.hpp"

namespace reelmark::backend::rest {
namespace {

// Casts the client may ask for in a select list; anything else is refused, so a cast never
// carries arbitrary text into the statement.
constexpr std::array<std::string_view, 26> cast_types = {
    "text",   "varchar",   "char",        "int",      "int2",   "int4",   "int8",    "integer", "smallint",
    "bigint", "numeric",   "decimal",     "real",     "float4", "float8", "boolean", "bool",    "date",
    "time",   "timestamp", "timestamptz", "interval", "uuid",   "json",   "jsonb",   "money",
};

bool castable(std::string_view type) {
  // One pair of brackets is removed, so int4[] is judged as int4.
  if (type.ends_with("[]")) type.remove_suffix(2);
  return std::ranges::find(cast_types, type) != cast_types.end();
}

bool is_json(const Column& column) { return column.type == "json" || column.type == "jsonb"; }

// Checks names against the schema and grows the node tree, with build and embed calling each other
// for nested embeds. It refers to the schema and the root columns without copying them, so both
// must outlive it. That reference also lets plan_call fill the root columns after the planner has
// been constructed.
class Planner {
 public:
  Planner(const SchemaCache& schema, const std::vector<Column>& root_columns)
      : schema_(schema), root_columns_(root_columns) {}

  std::expected<void, ApiError> build(PlanNode& node, const std::vector<SelectItem>& select) {
    for (const SelectItem& item : select) {
      switch (item.kind) {
        case SelectItem::Kind::star:
          // The star is passed on unexpanded.
          node.items.push_back(OutputItem::star());
          break;
        case SelectItem::Kind::column: {
          if (auto checked = check_field(node, item.field); !checked) return checked;
          if (item.cast && !castable(*item.cast)) {
            return std::unexpected(errors::parse("select parameter", "::" + *item.cast,
                                                 "casting to " + *item.cast + " is not supported"));
          }
          // The output key is the alias if there is one, else the last path step, else the column:
          // data->theme yields theme, and t:data->theme yields t.
          std::string key = !item.alias.empty()       ? item.alias
                            : item.field.path.empty() ? item.field.column
                                                      : item.field.path.back().key;
          node.items.push_back(OutputItem::column(std::move(key), item.field, item.cast));
          break;
        }
        case SelectItem::Kind::embed:
          if (auto embedded = embed(node, item); !embedded) return embedded;
          break;
      }
    }
    return {};
  }

  // Embedded nodes read a public relation; the root may instead be a function's own result.
  [[nodiscard]] const std::vector<Column>& columns_of(const PlanNode& node) const {
    // An empty name marks a function result that belongs to no table; its columns are those in
    // root_columns_.
    const Relation* relation = node.relation.empty() ? nullptr : schema_.relation(node.relation);
    return relation ? relation->columns : root_columns_;
  }

  std::expected<void, ApiError> check_field(const PlanNode& node, const Field& field) const {
    const auto& columns = columns_of(node);
    auto found = std::ranges::find(columns, field.column, &Column::name);
    if (found == columns.end()) {
      return std::unexpected(
          errors::unknown_column(node.relation.empty() ? node.alias : node.relation, field.column));
    }
    // Only the column's own type is known here. Whether the keys of the path exist depends on the
    // stored documents.
    if (!field.path.empty() && !is_json(*found)) {
      return std::unexpected(
          errors::parse("field", field.column + "->" + field.path.front().key,
                        "column " + field.column + " is " + found->type + ", not json or jsonb"));
    }
    return {};
  }

  // Descends through nested groups to the conditions and stops at the first field that does not
  // fit. All of them are checked against the same node.
  std::expected<void, ApiError> check_expr(const PlanNode& node, const Expr& expr) const {
    if (expr.kind == Expr::Kind::condition) return check_field(node, expr.condition.field);
    for (const Expr& child : expr.children) {
      if (auto checked = check_expr(node, child); !checked) return checked;
    }
    return {};
  }

 private:
  std::expected<void, ApiError> embed(PlanNode& parent, const SelectItem& item) {
    // Relationships are looked up by the parent's relation, so a result without one cannot embed
    // anything.
    if (parent.relation.empty())
      return std::unexpected(errors::unknown_relationship(parent.alias, item.relation));
    auto chosen = find_relationship(schema_, parent.relation, item);
    if (!chosen) return std::unexpected(chosen.error());
    const Relation* child = schema_.relation(chosen->child);
    PlanNode node;
    node.relation = child->name;
    // Numbering keeps aliases distinct even when a table is embedded twice. The number is taken
    // before the children are built, so the first embed is pgrst_1 and one nested in it pgrst_2.
    node.alias = "pgrst_" + std::to_string(next_alias_++);
    // Later filter, order and page paths look for this label, so once an alias is given the
    // relation's own name no longer finds the node.
    node.label = item.alias.empty() ? item.relation : item.alias;
    node.to_one = chosen->to_one;
    node.inner = item.join == JoinKind::inner;
    // With empty parentheses the node is still stored and can be filtered, but it adds no key to
    // the output.
    node.output = !item.children.empty();
    node.join = chosen->join;
    if (auto built = build(node, item.children); !built) return built;
    if (node.output) {
      // The index is the place the node takes in the push_back below, so this has to run first.
      // Nodes without output occupy an index too.
      parent.items.push_back(OutputItem::embedded(node.label, parent.embeds.size()));
    }
    parent.embeds.push_back(std::move(node));
    return {};
  }

  const SchemaCache& schema_;
  const std::vector<Column>& root_columns_;
  int next_alias_ = 1;
};

// An empty path is the root, and among equal labels the first wins. The pointer leads into the
// embeds vectors, so it holds only while no node is added; callers use it after the tree is built.
PlanNode* find_node(PlanNode& root, const EmbedPath& path) {
  PlanNode* node = &root;
  for (const std::string& name : path) {
    auto next = std::ranges::find(node->embeds, name, &PlanNode::label);
    if (next == node->embeds.end()) return nullptr;
    node = &*next;
  }
  return node;
}

std::string joined(const EmbedPath& path) {
  std::string text;
  for (const auto& part : path) text += (text.empty() ? "" : ".") + part;
  return text;
}

// limit/offset parameters and a Range header both narrow the rows; the answer is their overlap.
void apply_range(const ApiRequest& request, PlanNode& root) {
  if (!request.range_header) return;
  auto [first, last] = *request.range_header;
  // Both ranges are inclusive and count from 0. With offset=5 and limit=10 the parameters cover
  // rows 5 to 14; a header of 8 to 20 then gives lower 8 and upper 14, hence offset 8 and limit 7.
  long long lower = std::max(root.offset, first);
  std::optional<long long> upper = last;
  if (root.limit) {
    // The comparison is made by subtraction, as adding a huge limit to the offset first would
    // overflow.
    long long param_upper = *root.limit > LLONG_MAX - root.offset ? LLONG_MAX : root.offset + *root.limit - 1;
    upper = upper ? std::min(*upper, param_upper) : param_upper;
  }
  root.offset = lower;
  // Ranges that do not meet give a negative length, which becomes 0: rows 0 to 4 against 10 to 19
  // give 4 - 10 + 1 = -5.
  if (upper) root.limit = std::max(0LL, *upper - lower + 1);
}

// Attaches filters, order and paging to the finished tree. An empty path addresses the root, and a
// path that matches no embed is an error.
std::expected<void, ApiError> apply_modifiers(const ApiRequest& request, PlanNode& root,
                                              const Planner& planner, const std::set<std::string>& consumed) {
  for (const FilterParam& filter : request.filters) {
    // This skip must precede the look at filter.expr: a function argument is a plain value, so it
    // may well have failed to parse as a filter.
    if (filter.path.empty() && consumed.contains(filter.key)) continue;
    if (!filter.expr) return std::unexpected(filter.expr.error());
    PlanNode* node = find_node(root, filter.path);
    if (!node) return std::unexpected(errors::not_embedded(joined(filter.path)));
    if (auto checked = planner.check_expr(*node, *filter.expr); !checked) return checked;
    node->where.push_back(*filter.expr);
  }
  for (const auto& [path, terms] : request.order) {
    PlanNode* node = find_node(root, path);
    if (!node) return std::unexpected(errors::not_embedded(joined(path)));
    for (const OrderTerm& term : terms) {
      if (auto checked = planner.check_field(*node, term.field); !checked) return checked;
    }
    node->order = terms;
  }
  for (const auto& [path, page] : request.pages) {
    PlanNode* node = find_node(root, path);
    if (!node) return std::unexpected(errors::not_embedded(joined(path)));
    node->limit = page.limit;
    node->offset = page.offset;
  }
  // Comes last because the page loop overwrites the root's limit and offset, which the header is
  // to narrow.
  apply_range(request, root);
  return {};
}

// Collects the columns to write, their defaults and the conflict target, checking each name
// against the table. columns and defaults run in parallel: defaults[i] belongs to columns[i].
std::expected<WritePlan, ApiError> plan_write(const ApiRequest& request, const Relation& table) {
  WritePlan write;
  write.resolution = request.prefer.resolution;
  write.missing_default = request.prefer.missing_default;
  // A delete carries no body and no columns.
  if (request.action == Action::remove) return write;
  if (!request.body) return std::unexpected(errors::invalid_body("A request body is required."));
  const nlohmann::json& body = *request.body;

  std::vector<std::string> keys;
  // Gathers the union of keys in the order first met, so [{"a":1},{"b":2}] gives a and b although
  // neither row has both.
  auto add_keys = [&](const nlohmann::json& object) {
    for (const auto& [key, value] : object.items()) {
      if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
    }
  };
  if (request.action == Action::update) {
    if (!body.is_object()) return std::unexpected(errors::invalid_body("An update takes one JSON object."));
    add_keys(body);
    write.body = body;
  } else {
    // A single object is wrapped, so {"a":1} and [{"a":1}] take the same path from here on.
    write.body = body.is_array() ? body : nlohmann::json::array({body});
    for (const auto& row : write.body) {
      if (!row.is_object())
        return std::unexpected(errors::invalid_body("Every row to insert must be a JSON object."));
      if (!request.columns) add_keys(row);
    }
  }
  // An explicit column list replaces the body's keys, and it is then the list that is checked
  // against the table.
  if (request.columns) keys = *request.columns;
  for (const std::string& key : keys) {
    const Column* column = table.column(key);
    if (!column) return std::unexpected(errors::unknown_write_column(key, table.name));
    write.defaults.push_back(column->default_expr);
  }
  write.columns = std::move(keys);

  if (request.action == Action::insert && write.resolution != Resolution::none) {
    // The client's on_conflict takes precedence over the primary key; a table with neither cannot
    // be upserted into.
    write.conflict = request.on_conflict ? *request.on_conflict : table.primary_key;
    if (write.conflict.empty()) {
      return std::unexpected(errors::unsupported("An upsert into " + table.name +
                                                 " needs on_conflict: the table has no primary key."));
    }
    for (const std::string& name : write.conflict) {
      if (!table.column(name)) return std::unexpected(errors::unknown_column(table.name, name));
    }
  }
  return write;
}

// A query's values are bytes, but arguments travel to the function as JSON text, which holds
// only UTF-8 (filters are parameters, which the database checks itself).
bool is_utf8(const std::string& text) {
  // dump() throws type_error on invalid UTF-8 under its default error handling; the text it
  // produces is not needed.
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

// Chooses the function, collects its arguments, then builds the root over its result. consumed
// tells apply_modifiers which query parameters were arguments, and result_columns is the vector
// the planner refers to, so it has to be filled before build runs.
std::expected<void, ApiError> plan_call(const ApiRequest& request, const SchemaCache& schema, Plan& plan,
                                        Planner& planner, std::set<std::string>& consumed,
                                        std::vector<Column>& result_columns) {
  std::vector<std::string> given;
  auto chosen = choose_function(request, schema, given);
  if (!chosen) return std::unexpected(chosen.error());
  const Function& fn = **chosen;

  CallPlan call;
  call.function = fn.name;
  call.returns = fn.returns;
  call.returns_set = fn.returns_set;
  if (takes_whole_body(fn, request)) {
    call.whole_body = true;
    call.body_type = fn.arguments[0].type;
    // A missing body is passed as an empty object.
    call.values = request.body ? *request.body : nlohmann::json::object();
  } else {
    for (const Argument& a : fn.arguments) {
      // Omitted arguments are left off the list; choose_function has made sure that they have
      // defaults.
      if (std::ranges::find(given, a.name) != given.end()) call.arguments.emplace_back(a.name, a.type);
    }
    if (request.read_method) {
      for (const FilterParam& f : request.filters) {
        if (f.path.empty() && std::ranges::find(given, f.key) != given.end()) {
          if (!is_utf8(f.value)) {
            // The value itself is left out of the message, because the error is sent as JSON too
            // and could not hold those bytes.
            return std::unexpected(errors::parse("argument " + f.key, "…", "the value is not valid UTF-8"));
          }
          // When a key is repeated, the last value wins.
          call.values[f.key] = f.value;
          consumed.insert(f.key);
        }
      }
    } else if (request.body) {
      // choose_function accepts named arguments only from an object, so this body is one.
      call.values = *request.body;
    }
  }
  plan.call = std::move(call);

  plan.root.alias = fn.name;
  plan.root.label = fn.name;
  if (fn.returns == Function::Returns::composite) {
    // Naming the relation lets a function that returns a table's rows embed related tables as the
    // table itself would.
    if (fn.return_table) plan.root.relation = *fn.return_table;
    const Relation* table = fn.return_table ? schema.relation(*fn.return_table) : nullptr;
    result_columns = table ? table->columns : fn.result_columns;
    if (result_columns.empty()) {
      return std::unexpected(
          errors::unsupported("public." + fn.name + " returns records without named columns"));
    }
    return planner.build(plan.root, request.select);
  }
  if (fn.returns == Function::Returns::scalar && fn.returns_set) {
    // A set of plain values: one column named after the function, answered as an array of values.
    result_columns = {Column{fn.name, fn.return_type, std::nullopt}};
    // Because the result column bears the function's name, filters and order terms can refer to it
    // by that name.
    plan.root.items.push_back(OutputItem::column(fn.name, {fn.name, {}}, std::nullopt));
    return planner.build(plan.root, {});
  }
  // Other results get no output items, and request.select is not used. result_columns stays empty,
  // so a filter or order term on the root fails as an unknown column.
  return planner.build(plan.root, {});
}

}  // namespace

std::expected<Plan, ApiError> make_plan(const ApiRequest& request, const SchemaCache& schema) {
  Plan plan;
  plan.action = request.action;
  plan.count = request.prefer.count;
  plan.head = request.head;
  plan.single = request.single_object;
  plan.strip_nulls = request.strip_nulls;
  plan.rollback = request.prefer.rollback;
  plan.read_only = request.action == Action::call && request.read_method;
  // Without a stated preference a write answers with no rows.
  plan.returning = request.prefer.returning.value_or(ReturnPreference::minimal);

  std::vector<Column> result_columns;  // a function's result, filled once it is chosen
  Planner planner(schema, result_columns);
  std::set<std::string> consumed;  // GET parameters taken as function arguments
  if (request.action == Action::call) {
    if (auto called = plan_call(request, schema, plan, planner, consumed, result_columns); !called) {
      return std::unexpected(called.error());
    }
  } else {
    const Relation* table = schema.relation(request.target);
    if (!table)
      return std::unexpected(errors::unknown_table(request.target, schema.closest_relation(request.target)));
    plan.root.relation = table->name;
    plan.root.alias = table->name;
    plan.root.label = table->name;
    plan.primary_key = table->primary_key;
    bool writes = request.action != Action::read;
    // A write answers with rows only when asked to; headers-only needs just the key.
    const std::vector<SelectItem> key_only = [&] {
      std::vector<SelectItem> items;
      for (const auto& name : table->primary_key) items.push_back(SelectItem::column(name));
      return items;
    }();
    // A reference to one of two living vectors, so nothing is copied. A minimal write still builds
    // from request.select, which means a wrong column there is reported even though no rows are
    // returned.
    const std::vector<SelectItem>& select =
        writes && plan.returning == ReturnPreference::headers_only ? key_only : request.select;
    if (auto built = planner.build(plan.root, select); !built) {
      return std::unexpected(built.error());
    }
    if (writes) {
      auto write = plan_write(request, *table);
      if (!write) return std::unexpected(write.error());
      plan.write = std::move(*write);
    }
  }
  // Has to follow both branches: it needs the complete tree, and for calls also the filled
  // consumed set.
  if (auto applied = apply_modifiers(request, plan.root, planner, consumed); !applied) {
    return std::unexpected(applied.error());
  }
  return plan;
}

}  // namespace reelmark::backend::rest
