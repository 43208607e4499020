#pragma once
// ApiRequest + SchemaCache -> Plan: every name checked against the schema, embedded resources
// resolved along foreign keys, writes and function calls shaped. A plan is plain data; the sql
// stage turns it into one statement. Plans compare by value and print as indented text, so
// planner tests state the whole plan they expect.
#include <expected>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "rest/error.hpp"
#include "rest/query.hpp"
#include "rest/request.hpp"
#include "rest/schema.hpp"

namespace reelmark::backend::rest {

struct OutputItem {
  enum class Kind { star, column, embed };
  Kind kind = Kind::column;
  std::string key;  // the JSON key of the value
  Field field;
  std::optional<std::string> cast;
  std::size_t embed = 0;  // index into PlanNode::embeds

  static OutputItem star() { return OutputItem{Kind::star, {}, {}, std::nullopt, 0}; }
  static OutputItem column(std::string key, Field field, std::optional<std::string> cast) {
    return OutputItem{Kind::column, std::move(key), std::move(field), std::move(cast), 0};
  }
  static OutputItem embedded(std::string key, std::size_t index) {
    return OutputItem{Kind::embed, std::move(key), {}, std::nullopt, index};
  }
  friend bool operator==(const OutputItem&, const OutputItem&) = default;
};

// One relation in the reply: the root, or an embedded resource joined to its parent.
struct PlanNode {
  std::string relation;  // the public relation read (empty for a function's own result)
  std::string alias;     // its name in the statement
  std::string label;     // how filter, order and limit parameters address it (alias or name)
  std::vector<OutputItem> items;
  std::vector<PlanNode> embeds;
  std::vector<Expr> where;
  std::vector<OrderTerm> order;
  std::optional<long long> limit;
  long long offset = 0;
  // For embeds:
  bool to_one = false;
  bool inner = false;                                     // parent rows without a match are dropped
  bool output = true;                                     // false for rel!inner(): it only filters
  std::vector<std::pair<std::string, std::string>> join;  // (this node's column, parent's column)
  friend bool operator==(const PlanNode&, const PlanNode&) = default;
};

struct WritePlan {
  std::vector<std::string> columns;
  // For inserts with missing=default: the column default of each column (absent: null).
  std::vector<std::optional<std::string>> defaults;
  bool missing_default = false;
  std::vector<std::string> conflict;  // on_conflict columns (primary key by default)
  Resolution resolution = Resolution::none;
  nlohmann::json body;  // insert: array of objects; update: one object
  friend bool operator==(const WritePlan&, const WritePlan&) = default;
};

struct CallPlan {
  std::string function;
  std::vector<std::pair<std::string, std::string>> arguments;  // (name, type) passed by name
  bool whole_body = false;  // one unnamed json/jsonb argument takes the whole body
  std::string body_type;    // its type
  nlohmann::json values = nlohmann::json::object();
  Function::Returns returns = Function::Returns::scalar;
  bool returns_set = false;
  friend bool operator==(const CallPlan&, const CallPlan&) = default;
};

struct Plan {
  Action action = Action::read;
  PlanNode root;
  std::optional<WritePlan> write;
  std::optional<CallPlan> call;
  ReturnPreference returning = ReturnPreference::minimal;  // writes: what comes back
  std::vector<std::string> primary_key;                    // for headers-only Location
  bool count = false;
  bool head = false;
  bool single = false;
  bool strip_nulls = false;
  bool rollback = false;
  bool read_only = false;  // function called with GET/HEAD: the transaction is read-only
  friend bool operator==(const Plan&, const Plan&) = default;
};

std::ostream& operator<<(std::ostream& out, const PlanNode& node);
std::ostream& operator<<(std::ostream& out, const Plan& plan);

std::expected<Plan, ApiError> make_plan(const ApiRequest& request, const SchemaCache& schema);

}  // namespace reelmark::backend::rest
