#pragma once
// What a request asks for, as parsed from the query string: fields, filters, logic trees,
// order terms and the select tree. Plain values, not yet checked against the schema.
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace reelmark::backend::rest {

// One step into a JSON column: ->key (json) or ->>key (text).
struct JsonStep {
  std::string key;
  bool as_text = false;
  friend bool operator==(const JsonStep&, const JsonStep&) = default;
};

// A column, possibly followed by JSON steps (data->settings->>theme).
struct Field {
  std::string column;
  std::vector<JsonStep> path;
  friend bool operator==(const Field&, const Field&) = default;
};

enum class Op {
  eq,
  neq,
  gt,
  gte,
  lt,
  lte,
  like,
  ilike,
  match,
  imatch,
  is,
  isdistinct,
  in,
  cs,
  cd,
  ov,
  sl,
  sr,
  nxl,
  nxr,
  adj,
  fts,
  plfts,
  phfts,
  wfts,
};

// eq(any).{a,b}: the operator applied against each element of an array value.
enum class Quantifier { none, any, all };

// One comparison: field, operator, value (text exactly as sent; `list` for in).
struct Condition {
  Field field;
  bool negated = false;
  Op op = Op::eq;
  Quantifier quantifier = Quantifier::none;
  std::string value;
  std::vector<std::string> list;
  std::optional<std::string> fts_config;
  friend bool operator==(const Condition&, const Condition&) = default;
};

// A filter expression: one condition, or an and/or group of expressions.
struct Expr {
  enum class Kind { condition, all, any };
  Kind kind = Kind::condition;
  bool negated = false;  // only for groups; a condition carries its own
  Condition condition;
  std::vector<Expr> children;
  friend bool operator==(const Expr&, const Expr&) = default;
};

struct OrderTerm {
  Field field;
  bool descending = false;
  std::optional<bool> nulls_first;  // absent: the database's default for the direction
  friend bool operator==(const OrderTerm&, const OrderTerm&) = default;
};

// Text forms in the query string's own terms (data->>theme, title eq "Film", or(…), id desc),
// for logs and test failures.
std::ostream& operator<<(std::ostream& out, const Field& field);
std::ostream& operator<<(std::ostream& out, const Expr& expr);
std::ostream& operator<<(std::ostream& out, const OrderTerm& term);

enum class JoinKind { left, inner };

struct SelectItem {
  enum class Kind { star, column, embed };
  Kind kind = Kind::column;
  std::string alias;  // empty: the column or relation name is the key
  // column
  Field field;
  std::optional<std::string> cast;
  // embed
  std::string relation;
  std::optional<std::string> hint;  // foreign key name or column
  JoinKind join = JoinKind::left;
  std::vector<SelectItem> children;

  static SelectItem star() {
    SelectItem item;
    item.kind = Kind::star;
    return item;
  }
  static SelectItem column(std::string name) {
    SelectItem item;
    item.field.column = std::move(name);
    return item;
  }
};

}  // namespace reelmark::backend::rest
