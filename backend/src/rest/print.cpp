// Text forms of parsed query values and plans. Every field the parser or planner sets shows when
// it differs from its default, so plans that compare unequal do not print alike.
#include <ostream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "rest/grammar.hpp"
#include "rest/plan.hpp"
#include "rest/query.hpp"

namespace reelmark::backend::rest {
namespace {

// None of the four name_of overloads has a default label, so a compiler can warn when an
// enumerator is added without a name here. The "?" after the switch is reached only by a value
// that matches no enumerator.
std::string_view name_of(Action action) {
  switch (action) {
    case Action::read:
      return "read";
    case Action::insert:
      return "insert";
    case Action::update:
      return "update";
    case Action::remove:
      return "remove";
    case Action::call:
      return "call";
  }
  return "?";
}

std::string_view name_of(ReturnPreference returning) {
  switch (returning) {
    case ReturnPreference::minimal:
      return "minimal";
    case ReturnPreference::representation:
      return "representation";
    case ReturnPreference::headers_only:
      return "headers-only";
  }
  return "?";
}

std::string_view name_of(Resolution resolution) {
  switch (resolution) {
    case Resolution::none:
      return "none";
    case Resolution::merge_duplicates:
      return "merge-duplicates";
    case Resolution::ignore_duplicates:
      return "ignore-duplicates";
  }
  return "?";
}

std::string_view name_of(Function::Returns returns) {
  switch (returns) {
    case Function::Returns::scalar:
      return "scalar";
    case Function::Returns::composite:
      return "composite";
    case Function::Returns::nothing:
      return "nothing";
  }
  return "?";
}

// Indent -1 keeps the JSON on one line, and leaving ASCII escaping off keeps UTF-8 text readable.
// The replace handler prints invalid UTF-8 as the replacement character; the library's default
// handler would throw in the middle of a log line or a test message.
std::string dumped(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Values as JSON strings, so empty, spaced and control-character text stays visible.
std::string json_quoted(std::string_view text) { return dumped(nlohmann::json(text)); }

// The callback writes its item to the stream itself, so only the brackets and commas are handled
// here. An empty range prints as [].
template <typename Range, typename Print>
void print_list(std::ostream& out, const Range& items, Print print) {
  out << '[';
  bool first = true;
  for (const auto& item : items) {
    if (!first) out << ", ";
    first = false;
    print(item);
  }
  out << ']';
}

void print_names(std::ostream& out, const std::vector<std::string>& names) {
  print_list(out, names, [&](const std::string& name) { out << name; });
}

// Prints field, operator, then value: a negated eq on title with the value Film gives not title eq
// "Film". A quantifier or text search configuration follows the operator with no space, which sets
// it apart from a list.
void print_condition(std::ostream& out, const Condition& c) {
  if (c.negated) out << "not ";
  out << c.field << ' ' << grammar::operator_name(c.op);
  if (c.quantifier == Quantifier::any) out << "(any)";
  if (c.quantifier == Quantifier::all) out << "(all)";
  if (c.fts_config) out << '(' << *c.fts_config << ')';
  // in takes a list, every other operator one value.
  if (c.op == Op::in || !c.list.empty()) {
    // An in with the values a and b prints ("a", "b"). An in without values still prints (), so an
    // empty list is visible.
    out << " (";
    for (std::size_t i = 0; i < c.list.size(); ++i) {
      out << (i ? ", " : "") << json_quoted(c.list[i]);
    }
    out << ')';
  }
  // With in, the value shows only when it is not empty; with another operator an empty value still
  // prints, as "".
  if (c.op != Op::in || !c.value.empty()) out << ' ' << json_quoted(c.value);
}

void print_item(std::ostream& out, const OutputItem& item) {
  switch (item.kind) {
    case OutputItem::Kind::star:
      out << '*';
      return;
    case OutputItem::Kind::column:
      out << item.key << ": " << item.field;
      if (item.cast) out << "::" << *item.cast;
      return;
    case OutputItem::Kind::embed:
      // The number is the one print_node puts on the "embed N:" line of the same entry in embeds.
      out << item.key << ": embed " << item.embed;
      return;
  }
}

// The caller writes what stands before the node, and no newline is added at the end, so the text
// fits after "root: " as well as after "embed 0: ". Details go on lines of their own, indented by
// 2 * (depth + 1) spaces: 2 at depth 0, 4 at depth 1, and 2 more for each level of embedding.
void print_node(std::ostream& out, const PlanNode& node, int depth) {
  const std::string indent(2 * static_cast<std::size_t>(depth + 1), ' ');
  out << (node.relation.empty() ? "(no relation)" : node.relation) << " as " << node.alias << ", label "
      << node.label;
  if (node.to_one) out << ", to-one";
  if (node.inner) out << ", inner";
  if (!node.output) out << ", filter only";
  if (!node.join.empty()) {
    out << ", join ";
    // This node's column comes first: in [film_id = id], film_id belongs to this node and id to
    // its parent.
    print_list(out, node.join, [&](const auto& columns) { out << columns.first << " = " << columns.second; });
  }
  if (!node.items.empty()) {
    out << '\n' << indent << "items: ";
    print_list(out, node.items, [&](const OutputItem& item) { print_item(out, item); });
  }
  if (!node.where.empty()) {
    out << '\n' << indent << "where: ";
    print_list(out, node.where, [&](const Expr& expr) { out << expr; });
  }
  if (!node.order.empty()) {
    out << '\n' << indent << "order: ";
    print_list(out, node.order, [&](const OrderTerm& term) { out << term; });
  }
  // A limit of 0 is a real limit and prints, because only an absent one is skipped. An offset of 0
  // is the default and is left out.
  if (node.limit) out << '\n' << indent << "limit: " << *node.limit;
  if (node.offset != 0) out << '\n' << indent << "offset: " << node.offset;
  for (std::size_t i = 0; i < node.embeds.size(); ++i) {
    out << '\n' << indent << "embed " << i << ": ";
    print_node(out, node.embeds[i], depth + 1);
  }
}

void print_write(std::ostream& out, const WritePlan& write) {
  out << "columns ";
  print_names(out, write.columns);
  out << ", defaults ";
  // An absent default prints as a bare null, while a default whose text is null prints in quotes,
  // so the two can be told apart.
  print_list(out, write.defaults,
             [&](const std::optional<std::string>& value) { out << (value ? json_quoted(*value) : "null"); });
  if (write.missing_default) out << ", missing default";
  if (!write.conflict.empty()) {
    out << ", conflict ";
    print_names(out, write.conflict);
  }
  if (write.resolution != Resolution::none) out << ", resolution " << name_of(write.resolution);
  out << "\n    body: " << dumped(write.body);
}

void print_call(std::ostream& out, const CallPlan& call) {
  out << call.function << ", arguments ";
  print_list(out, call.arguments,
             [&](const auto& argument) { out << argument.first << ' ' << argument.second; });
  if (call.whole_body) out << ", whole body " << call.body_type;
  out << ", returns " << name_of(call.returns) << (call.returns_set ? " set" : "");
  out << "\n    values: " << dumped(call.values);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Field& field) {
  out << field.column;
  for (const JsonStep& step : field.path) out << (step.as_text ? "->>" : "->") << step.key;
  return out;
}

std::ostream& operator<<(std::ostream& out, const Expr& expr) {
  // Returning here leaves the group's negated flag and children unread; print_condition writes the
  // "not" of a condition from the condition's own flag.
  if (expr.kind == Expr::Kind::condition) {
    print_condition(out, expr.condition);
    return out;
  }
  if (expr.negated) out << "not ";
  out << (expr.kind == Expr::Kind::all ? "and(" : "or(");
  // Children come back through this same operator, so groups nest to any depth: or(a, not and(b,
  // c)).
  for (std::size_t i = 0; i < expr.children.size(); ++i) out << (i ? ", " : "") << expr.children[i];
  return out << ')';
}

std::ostream& operator<<(std::ostream& out, const OrderTerm& term) {
  out << term.field << (term.descending ? " desc" : " asc");
  // An absent nulls_first prints nothing, which keeps it distinct from an explicit false, printed
  // as nullslast.
  if (term.nulls_first) out << (*term.nulls_first ? " nullsfirst" : " nullslast");
  return out;
}

std::ostream& operator<<(std::ostream& out, const PlanNode& node) {
  print_node(out, node, 0);
  return out;
}

// Flags print only when true and each further section starts with its own newline, so the text
// ends without one. A default plan is the line "read, returning minimal" followed by the root
// line.
std::ostream& operator<<(std::ostream& out, const Plan& plan) {
  out << name_of(plan.action) << ", returning " << name_of(plan.returning);
  if (plan.count) out << ", count";
  if (plan.head) out << ", head";
  if (plan.single) out << ", single";
  if (plan.strip_nulls) out << ", strip nulls";
  if (plan.rollback) out << ", rollback";
  if (plan.read_only) out << ", read only";
  if (!plan.primary_key.empty()) {
    out << "\n  primary key: ";
    print_names(out, plan.primary_key);
  }
  out << "\n  root: ";
  // Depth 1 puts the root's details at four spaces, level with the body line of a write and the
  // values line of a call.
  print_node(out, plan.root, 1);
  if (plan.write) {
    out << "\n  write: ";
    print_write(out, *plan.write);
  }
  if (plan.call) {
    out << "\n  call: ";
    print_call(out, *plan.call);
  }
  return out;
}

}  // namespace reelmark::backend::rest
