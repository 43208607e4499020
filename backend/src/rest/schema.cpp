/*
 * Builds the in-memory schema from the catalog's JSON document and answers lookups on it.
 * SchemaCache::from_json fills relations, foreign keys and functions in one pass, or returns an
 * error text and no cache at all. The lookups return pointers into the cache's own containers, so
 * a result is valid only while that cache lives unchanged. Misspelt names are matched by edit
 * distance.
 */
#include "rest/schema.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace reelmark::backend::rest {

const Column* Relation::column(std::string_view wanted) const {
  auto found = std::ranges::find(columns, wanted, &Column::name);
  return found == columns.end() ? nullptr : &*found;
}

// The argument is taken by value so it can be sorted here; from_json sorts the stored keys the
// same way. Thus {"b","a"} matches a stored {"a","b"}, while a subset or a repeated column does
// not match.
bool Relation::is_unique(std::vector<std::string> wanted) const {
  std::ranges::sort(wanted);
  return std::ranges::find(unique_keys, wanted) != unique_keys.end();
}

const Relation* SchemaCache::relation(std::string_view name) const {
  auto found = relations.find(name);
  return found == relations.end() ? nullptr : &found->second;
}

namespace {

// Levenshtein distance in bytes, kept in a single row: before each update row[j] still holds the
// value for the previous prefix of a, and diagonal holds that prefix's value at j - 1. "cat" to
// "cart" gives 1.
std::size_t edit_distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

template <typename Map>
std::optional<std::string> closest(const Map& names, std::string_view wanted) {
  std::optional<std::string> best;
  // The limit grows with the name: 9 characters allow up to 3 edits, 18 allow up to 6. As the
  // comparison is strict, a tie keeps the name that comes first in map order.
  std::size_t best_distance = std::max<std::size_t>(3, wanted.size() / 3) + 1;
  for (const auto& [name, value] : names) {
    std::size_t d = edit_distance(name, wanted);
    if (d < best_distance) {
      best_distance = d;
      best = name;
    }
  }
  return best;
}

Column column_from(const nlohmann::json& j) {
  Column c{j.at("name").get<std::string>(), j.at("type").get<std::string>(), std::nullopt};
  // The key is tested first because indexing a const JSON object with an absent key is undefined.
  // A JSON null leaves the default unset.
  if (j.contains("default") && j["default"].is_string()) c.default_expr = j["default"].get<std::string>();
  return c;
}

std::vector<Column> columns_from(const nlohmann::json& list) {
  std::vector<Column> columns;
  // A null list, for instance, gives no columns instead of an error.
  if (!list.is_array()) return columns;
  for (const auto& c : list) columns.push_back(column_from(c));
  return columns;
}

}  // namespace

std::optional<std::string> SchemaCache::closest_relation(std::string_view name) const {
  return closest(relations, name);
}

std::optional<std::string> SchemaCache::closest_function(std::string_view name) const {
  return closest(functions, name);
}

std::expected<SchemaCache, std::string> SchemaCache::from_json(const nlohmann::json& document) {
  try {
    SchemaCache cache;
    for (const auto& r : document.at("relations")) {
      Relation relation;
      relation.name = r.at("name").get<std::string>();
      relation.columns = columns_from(r.at("columns"));
      relation.primary_key = r.at("primary_key").get<std::vector<std::string>>();
      for (auto key : r.at("unique_keys").get<std::vector<std::vector<std::string>>>()) {
        // Sorted order is what is_unique relies on; a key stored unsorted would not be found
        // there.
        std::ranges::sort(key);
        relation.unique_keys.push_back(std::move(key));
      }
      // The map key is copied from relation.name before the relation is moved into the entry. If a
      // name occurs twice, the first relation stays.
      cache.relations.emplace(relation.name, std::move(relation));
    }
    for (const auto& f : document.at("foreign_keys")) {
      ForeignKey key{f.at("name").get<std::string>(),
                     f.at("table").get<std::string>(),
                     f.at("foreign_table").get<std::string>(),
                     {}};
      for (const auto& pair : f.at("columns")) {
        key.columns.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
      }
      cache.foreign_keys.push_back(std::move(key));
    }
    for (const auto& f : document.at("functions")) {
      Function fn;
      fn.name = f.at("name").get<std::string>();
      for (const auto& a : f.at("arguments")) {
        fn.arguments.push_back({a.at("name").get<std::string>(), a.at("type").get<std::string>(),
                                a.at("has_default").get<bool>()});
      }
      fn.returns_set = f.at("returns_set").get<bool>();
      std::string kind = f.at("returns").get<std::string>();
      // Any kind other than "composite" or "void" is taken as scalar.
      fn.returns = kind == "composite" ? Function::Returns::composite
                   : kind == "void"    ? Function::Returns::nothing
                                       : Function::Returns::scalar;
      fn.return_type = f.at("return_type").get<std::string>();
      if (f.contains("return_table") && f["return_table"].is_string()) {
        fn.return_table = f["return_table"].get<std::string>();
      }
      fn.result_columns = columns_from(f.at("result_columns"));
      // Functions live in a multimap, so overloads sharing a name are all kept.
      cache.functions.emplace(fn.name, std::move(fn));
    }
    return cache;
  } catch (const nlohmann::json::exception& e) {
    // A missing field or wrong type throws from at() or get(), and the partly filled cache is
    // discarded.
    return std::unexpected(std::string("unexpected schema document: ") + e.what());
  }
}

}  // namespace reelmark::backend::rest
