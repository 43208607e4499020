#pragma once
// The schema cache: what schema public offers the table API (relations with their columns and
// keys, foreign keys between them, functions), read once from the catalog and then immutable.
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace reelmark::backend::rest {

struct Column {
  std::string name;
  std::string type;  // as the catalog spells it (format_type), e.g. "timestamp with time zone"
  std::optional<std::string> default_expr;  // SQL text of the column default, from the catalog

  bool operator==(const Column&) const = default;
};

struct Relation {
  std::string name;
  std::vector<Column> columns;
  std::vector<std::string> primary_key;
  std::vector<std::vector<std::string>> unique_keys;  // sorted column sets, the primary key included

  [[nodiscard]] const Column* column(std::string_view name) const;
  // True when these columns (in any order) are a primary key or unique key of the relation.
  [[nodiscard]] bool is_unique(std::vector<std::string> columns) const;
  bool operator==(const Relation&) const = default;
};

struct ForeignKey {
  std::string name;
  std::string table;                                         // the referencing table
  std::string foreign_table;                                 // the referenced table
  std::vector<std::pair<std::string, std::string>> columns;  // (referencing, referenced)

  bool operator==(const ForeignKey&) const = default;
};

struct Argument {
  std::string name;  // empty for an unnamed argument
  std::string type;
  bool has_default = false;

  bool operator==(const Argument&) const = default;
};

struct Function {
  enum class Returns { scalar, composite, nothing };
  std::string name;
  std::vector<Argument> arguments;  // input arguments in order
  bool returns_set = false;
  Returns returns = Returns::scalar;
  std::string return_type;
  std::optional<std::string> return_table;  // the public relation whose rows it returns
  std::vector<Column> result_columns;       // columns of a composite result

  bool operator==(const Function&) const = default;
};

struct SchemaCache {
  std::map<std::string, Relation, std::less<>> relations;
  std::vector<ForeignKey> foreign_keys;
  std::multimap<std::string, Function, std::less<>> functions;

  [[nodiscard]] const Relation* relation(std::string_view name) const;
  // The known relation (or function) name closest to a misspelt one, for error hints.
  [[nodiscard]] std::optional<std::string> closest_relation(std::string_view name) const;
  [[nodiscard]] std::optional<std::string> closest_function(std::string_view name) const;

  // Builds the cache from the catalog query's JSON document (see catalog.hpp).
  static std::expected<SchemaCache, std::string> from_json(const nlohmann::json& document);
  bool operator==(const SchemaCache&) const = default;
};

}  // namespace reelmark::backend::rest
