/*
 * Recursive-descent parsers that turn query-string text into select items, conditions, logic
 * trees, order terms and name lists. The parsing entry points hand run() a small lambda; run()
 * creates a Cursor, the helpers advance that shared cursor by reference, and a Failure thrown at
 * any depth becomes an ApiError in that one place. Text left over after a parse is an error as
 * well. Only syntax is settled here; whether a column, relation or cast type exists is not looked
 * at.
 */
#include "rest/grammar.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace reelmark::backend::rest::grammar {
namespace {

// Thrown inside this file only: the recursive parsers unwind to the public entry points, which
// turn it into an ApiError value.
struct Failure {
  std::string reason;
};

// PostgreSQL truncates longer names silently; refusing them keeps output keys as sent.
constexpr std::size_t max_identifier = 63;
// Embeds and logic groups nest; a bound keeps the parser's and the database's stacks safe.
constexpr int max_depth = 32;

// Filter operators by their query-string names; parsing and printing both read this table.
constexpr std::pair<std::string_view, Op> operator_names[] = {
    {"eq", Op::eq},       {"neq", Op::neq},       {"gt", Op::gt},       {"gte", Op::gte},
    {"lt", Op::lt},       {"lte", Op::lte},       {"like", Op::like},   {"ilike", Op::ilike},
    {"match", Op::match}, {"imatch", Op::imatch}, {"is", Op::is},       {"isdistinct", Op::isdistinct},
    {"in", Op::in},       {"cs", Op::cs},         {"cd", Op::cd},       {"ov", Op::ov},
    {"sl", Op::sl},       {"sr", Op::sr},         {"nxl", Op::nxl},     {"nxr", Op::nxr},
    {"adj", Op::adj},     {"fts", Op::fts},       {"plfts", Op::plfts}, {"phfts", Op::phfts},
    {"wfts", Op::wfts},
};

// A read position over borrowed text, which must outlive the cursor. What one helper consumes, the
// next no longer sees, so a failed eat() leaves the position alone and lets callers try
// alternatives in turn.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  [[nodiscard]] bool done() const { return pos_ >= text_.size(); }
  // Returns NUL at the end, so callers can compare with a delimiter without testing done() first.
  [[nodiscard]] char peek() const { return done() ? '\0' : text_[pos_]; }
  [[nodiscard]] bool starts(std::string_view s) const { return text_.substr(pos_).starts_with(s); }
  [[nodiscard]] std::string_view rest() const { return text_.substr(pos_); }
  [[nodiscard]] std::size_t position() const { return pos_; }

  bool eat(std::string_view s) {
    if (!starts(s)) return false;
    pos_ += s.size();
    return true;
  }
  void expect(std::string_view s) {
    if (!eat(s)) fail("expected \"" + std::string(s) + "\"");
  }
  // Has no bounds check: callers test done() first, which also keeps pos_ within the text, as
  // substr() requires.
  char next() { return text_[pos_++]; }
  void skip_to_end() { pos_ = text_.size(); }

  // Positions count bytes from 1. In "id,,x" the second comma sits at offset 3, so the message
  // reads: expected a name at position 4 (",x").
  [[noreturn]] void fail(const std::string& what) const {
    if (done()) throw Failure{what + " at the end"};
    throw Failure{what + " at position " + std::to_string(pos_ + 1) + " (\"" +
                  std::string(text_.substr(pos_, 12)) + "\")"};
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Bytes from 0x80 up are parts of multibyte UTF-8 characters and pass undecoded. The unsigned cast
// is needed because isalnum is undefined for negative values.
bool identifier_char(char c) {
  auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == '_' || c == '$' || u >= 0x80;
}

// The limit counts bytes, not characters. The cursor serves the error message alone and already
// stands behind the name.
std::string checked(std::string name, const Cursor& at) {
  if (name.size() > max_identifier) at.fail("name longer than 63 bytes");
  return name;
}

// A name: letters, digits, _ and $, or anything but a double quote inside double quotes.
std::string identifier(Cursor& c) {
  if (c.eat("\"")) {
    std::string name;
    while (!c.done() && c.peek() != '"') name.push_back(c.next());
    if (!c.eat("\"")) c.fail("unterminated quoted name");
    if (name.empty()) c.fail("empty quoted name");
    return checked(std::move(name), c);
  }
  std::string name;
  while (!c.done() && identifier_char(c.peek())) name.push_back(c.next());
  if (name.empty()) c.fail("expected a name");
  return checked(std::move(name), c);
}

// A JSON key after -> or ->>: quoted, or up to the next delimiter of the surrounding grammar.
std::string json_key(Cursor& c) {
  // A quoted key follows the rules of quoted names, including the length limit; an unquoted one
  // has no length limit.
  if (c.peek() == '"') return identifier(c);
  std::string key;
  while (!c.done()) {
    char ch = c.peek();
    // A lone hyphen belongs to the key and just "->" ends it: data->a-b->c has the steps a-b and
    // c.
    if (ch == '.' || ch == ',' || ch == '(' || ch == ')' || ch == ':' || ch == '!' ||
        (ch == '-' && c.rest().substr(1).starts_with(">"))) {
      break;
    }
    key.push_back(c.next());
  }
  if (key.empty()) c.fail("expected a JSON key");
  return key;
}

Field field(Cursor& c) {
  Field f{identifier(c), {}};
  while (c.starts("->")) {
    // The longer arrow is tried first, since "->" would also match the start of "->>" and leave a
    // ">" in the key.
    bool as_text = c.eat("->>");
    if (!as_text) c.expect("->");
    f.path.push_back({json_key(c), as_text});
  }
  return f;
}

// Cast targets are spelled by the client; only plain type names (and their arrays) pass.
std::string cast_type(Cursor& c) {
  std::string type;
  while (!c.done() && (std::isalnum(static_cast<unsigned char>(c.peek())) || c.peek() == '_')) {
    // Lower-casing lets INT4 match the planner's list of cast types, which is written in lower
    // case.
    type.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c.next()))));
  }
  if (type.empty()) c.fail("expected a type name after \"::\"");
  if (c.eat("[]")) type += "[]";
  return checked(std::move(type), c);
}

std::vector<SelectItem> select_list(Cursor& c, int depth);

// Reads alias, name and hints in that order; an opening parenthesis then decides between an embed
// and a column. For collabs:project_collaborators!fk!inner(role) the alias is collabs, the
// relation project_collaborators, the hint fk, the join inner, and role the one child.
SelectItem select_item(Cursor& c, int depth) {
  SelectItem item;
  if (c.eat("*")) {
    item.kind = SelectItem::Kind::star;
    return item;
  }
  if (c.starts("...")) c.fail("spreading an embedded resource is not supported");
  std::string name = identifier(c);
  // One colon ends an alias, as in name:title, while two start a cast, as in title::text.
  if (c.peek() == ':' && !c.starts("::")) {
    c.expect(":");
    item.alias = std::move(name);
    name = identifier(c);
  }
  bool hinted = false;
  // The words inner and left always set the join, so a relationship of that name cannot be hinted.
  // The last join word wins, but a second relationship hint is refused.
  while (c.eat("!")) {
    hinted = true;
    std::string hint = identifier(c);
    if (hint == "inner") {
      item.join = JoinKind::inner;
    } else if (hint == "left") {
      item.join = JoinKind::left;
    } else if (item.hint) {
      c.fail("more than one relationship hint");
    } else {
      item.hint = std::move(hint);
    }
  }
  if (c.eat("(")) {
    item.kind = SelectItem::Kind::embed;
    item.relation = std::move(name);
    item.children = select_list(c, depth + 1);
    c.expect(")");
    return item;
  }
  // Kept apart from item.hint because !inner sets only the join; without this flag title!inner
  // would pass as a plain column.
  if (hinted) c.fail("a hint (!) needs an embedded resource in parentheses");
  item.kind = SelectItem::Kind::column;
  item.field.column = std::move(name);
  while (c.starts("->")) {
    bool as_text = c.eat("->>");
    if (!as_text) c.expect("->");
    item.field.path.push_back({json_key(c), as_text});
  }
  if (c.eat("::")) item.cast = cast_type(c);
  return item;
}

std::vector<SelectItem> select_list(Cursor& c, int depth) {
  // The top level has depth 0 and each embed adds 1, so 32 nested embeds pass and the 33rd is
  // refused.
  if (depth > max_depth) c.fail("embedded resources nested too deeply");
  std::vector<SelectItem> items;
  if (depth > 0 && c.peek() == ')') return items;  // rel!inner(): filters only, adds no key
  while (true) {
    items.push_back(select_item(c, depth));
    // A comma promises another item, so "id," fails with "expected a name".
    if (!c.eat(",")) break;
  }
  // Inside an embed the caller expects the closing parenthesis instead.
  if (depth == 0 && !c.done()) c.fail("unexpected text");
  return items;
}

std::optional<Op> operator_named(std::string_view name) {
  for (const auto& [n, op] : operator_names) {
    if (n == name) return op;
  }
  return std::nullopt;
}

// Operators that may carry (any) or (all). After any other, such a suffix stays unread and the "."
// expected next fails.
bool quantifiable(Op op) {
  switch (op) {
    case Op::eq:
    case Op::neq:
    case Op::gt:
    case Op::gte:
    case Op::lt:
    case Op::lte:
    case Op::like:
    case Op::ilike:
    case Op::match:
    case Op::imatch:
      return true;
    default:
      return false;
  }
}

bool text_search(Op op) { return op == Op::fts || op == Op::plfts || op == Op::phfts || op == Op::wfts; }

// "a\"b" -> a"b; a backslash keeps the next character as it is.
std::string quoted_value(Cursor& c) {
  c.expect("\"");
  std::string value;
  while (!c.done() && c.peek() != '"') {
    char ch = c.next();
    if (ch == '\\') {
      if (c.done()) c.fail("unterminated quoted value");
      ch = c.next();
    }
    value.push_back(ch);
  }
  if (!c.eat("\"")) c.fail("unterminated quoted value");
  return value;
}

// "()" is an empty list, while "(a,)" holds a and an empty string. An item needs quotes to contain
// a comma or a closing parenthesis.
std::vector<std::string> in_list(Cursor& c) {
  c.expect("(");
  std::vector<std::string> values;
  if (c.eat(")")) return values;
  while (true) {
    if (c.peek() == '"') {
      values.push_back(quoted_value(c));
    } else {
      std::string value;
      while (!c.done() && c.peek() != ',' && c.peek() != ')') value.push_back(c.next());
      values.push_back(std::move(value));
    }
    if (c.eat(")")) return values;
    c.expect(",");
  }
}

// A value inside a logic tree ends at the next , or ) unless quoted or a {…} array literal.
std::string logic_value(Cursor& c) {
  if (c.peek() == '"') return quoted_value(c);
  std::string value;
  // The braces stay part of the value, so in tags.cs.{a,b} the comma does not end it and the value
  // is {a,b}.
  if (c.peek() == '{') {
    while (!c.done() && c.peek() != '}') value.push_back(c.next());
    if (c.done()) c.fail("unterminated array value");
    value.push_back(c.next());
    return value;
  }
  while (!c.done() && c.peek() != ',' && c.peek() != ')') value.push_back(c.next());
  return value;
}

// Reads everything after the field. in_logic decides where the value ends: as a filter parameter,
// eq.a,b compares with the whole text a,b, whereas inside a logic tree the comma ends the value
// and starts the next item.
Condition condition(Cursor& c, Field f, bool in_logic) {
  Condition cond;
  cond.field = std::move(f);
  cond.negated = c.eat("not.");
  std::string name;
  while (!c.done() && std::isalpha(static_cast<unsigned char>(c.peek()))) name.push_back(c.next());
  auto op = operator_named(name);
  if (!op) c.fail("unknown operator \"" + name + "\"");
  cond.op = *op;
  if (quantifiable(cond.op)) {
    if (c.eat("(any)")) cond.quantifier = Quantifier::any;
    else if (c.eat("(all)")) cond.quantifier = Quantifier::all;
  }
  // The configuration is optional: fts(english).cat sets it, fts.cat leaves it unset.
  if (text_search(cond.op) && c.eat("(")) {
    cond.fts_config = identifier(c);
    c.expect(")");
  }
  c.expect(".");
  if (cond.op == Op::in) {
    cond.list = in_list(c);
  } else if (cond.op == Op::is) {
    std::string word = in_logic ? logic_value(c) : std::string(c.rest());
    if (!in_logic) c.skip_to_end();
    std::ranges::transform(word, word.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (word != "null" && word != "not_null" && word != "true" && word != "false" && word != "unknown") {
      // Thrown without a position, because the value is already consumed and the cursor would
      // point behind it.
      throw Failure{"is accepts null, not_null, true, false or unknown, not \"" + word + "\""};
    }
    cond.value = std::move(word);
  } else if (in_logic) {
    cond.value = logic_value(c);
  } else {
    cond.value = std::string(c.rest());
    c.skip_to_end();
  }
  // Checked once the value is complete: eq(any).{1,2} passes, eq(any).1 does not.
  if (cond.quantifier != Quantifier::none && !(cond.value.starts_with("{") && cond.value.ends_with("}"))) {
    throw Failure{"(any) and (all) need a {…} list of values"};
  }
  return cond;
}

Expr logic_group(Cursor& c, bool conjunction, bool negated, int depth);

Expr logic_item(Cursor& c, int depth) {
  // Negation of a group is written in front, as in not.and(…), but that of a condition follows its
  // field, as in a.not.eq.1. Looking ahead to the parenthesis keeps the two apart and leaves a
  // column named not usable.
  bool negated = c.starts("not.and(") || c.starts("not.or(");
  if (negated) c.expect("not.");
  if (c.eat("and(")) return logic_group(c, true, negated, depth + 1);
  if (c.eat("or(")) return logic_group(c, false, negated, depth + 1);
  Field f = field(c);
  c.expect(".");
  Expr e;
  e.condition = condition(c, std::move(f), true);
  return e;
}

// After the opening parenthesis: items up to and including the closing one.
Expr logic_group(Cursor& c, bool conjunction, bool negated, int depth) {
  if (depth > max_depth) c.fail("logic groups nested too deeply");
  Expr group;
  group.kind = conjunction ? Expr::Kind::all : Expr::Kind::any;
  group.negated = negated;
  while (true) {
    // At least one item is required, so "()" is refused with "expected a name".
    group.children.push_back(logic_item(c, depth));
    if (c.eat(")")) return group;
    c.expect(",");
  }
}

OrderTerm order_term(Cursor& c) {
  OrderTerm term;
  term.field = field(c);
  if (c.peek() == '(') c.fail("ordering by an embedded resource's column is not supported");
  // Modifiers may come in any order, and a later one overrides an earlier one of its kind. With no
  // nulls modifier, nulls_first keeps its initial value.
  while (c.eat(".")) {
    if (c.eat("asc")) term.descending = false;
    else if (c.eat("desc")) term.descending = true;
    else if (c.eat("nullsfirst")) term.nulls_first = true;
    else if (c.eat("nullslast")) term.nulls_first = false;
    else c.fail("expected asc, desc, nullsfirst or nullslast");
  }
  return term;
}

// Bridges the throwing helpers and the value-returning API. Only Failure is caught; other
// exceptions, such as a failed allocation, pass through. The cursor dies here, so results own
// their strings.
template <typename T, typename Parse>
std::expected<T, ApiError> run(std::string what, std::string_view text, Parse parse) {
  try {
    Cursor c(text);
    T result = parse(c);
    if (!c.done()) c.fail("unexpected text");
    return result;
  } catch (const Failure& failure) {
    return std::unexpected(errors::parse(std::move(what), std::string(text), failure.reason));
  }
}

}  // namespace

std::expected<std::vector<SelectItem>, ApiError> parse_select(std::string_view text) {
  // An empty select means every column, the same as a star.
  if (text.empty()) text = "*";
  return run<std::vector<SelectItem>>("select parameter", text, [](Cursor& c) { return select_list(c, 0); });
}

std::expected<Condition, ApiError> parse_filter(Field f, std::string_view text) {
  // The field is moved out of the captured parameter, which works because run() calls the lambda
  // once.
  return run<Condition>("filter", text, [&](Cursor& c) { return condition(c, std::move(f), false); });
}

std::expected<Expr, ApiError> parse_logic(bool conjunction, bool negated, std::string_view text) {
  return run<Expr>("logic tree", text, [&](Cursor& c) {
    // The text starts at the parenthesis; the kind of the outermost group and its negation come
    // from the caller.
    c.expect("(");
    return logic_group(c, conjunction, negated, 0);
  });
}

std::expected<std::vector<OrderTerm>, ApiError> parse_order(std::string_view text) {
  return run<std::vector<OrderTerm>>("order", text, [](Cursor& c) {
    std::vector<OrderTerm> terms;
    // At least one term is read, so an empty order is an error and not an empty list.
    do {
      terms.push_back(order_term(c));
    } while (c.eat(","));
    return terms;
  });
}

// The reverse of operator_named over the same table; "?" stands for a value the table lacks.
std::string_view operator_name(Op op) {
  for (const auto& [name, o] : operator_names) {
    if (o == op) return name;
  }
  return "?";
}

std::expected<Field, ApiError> parse_field(std::string_view text) {
  return run<Field>("filter key", text, [](Cursor& c) { return field(c); });
}

std::expected<std::vector<std::string>, ApiError> parse_columns(std::string_view what,
                                                                std::string_view text) {
  return run<std::vector<std::string>>(std::string(what), text, [](Cursor& c) {
    std::vector<std::string> names;
    do {
      names.push_back(identifier(c));
    } while (c.eat(","));
    return names;
  });
}

}  // namespace reelmark::backend::rest::grammar
