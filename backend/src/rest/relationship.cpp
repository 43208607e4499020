/*
 * Collects each foreign key that could link the parent to the requested embed, drops those that do
 * not fit the hint, and succeeds only when exactly one candidate is left. None left is an unknown
 * relationship; several give an error that lists the choices.
 */
#include "rest/relationship.hpp"

#include <algorithm>

namespace reelmark::backend::rest {
namespace {

std::vector<std::string> local_columns(const ForeignKey& key) {
  std::vector<std::string> names;
  for (const auto& [local, remote] : key.columns) names.push_back(local);
  return names;
}

}  // namespace

std::expected<Relationship, ApiError> find_relationship(const SchemaCache& schema, const std::string& parent,
                                                        const SelectItem& item) {
  std::vector<Relationship> found;
  const std::string& target = item.relation;
  // A name that is a relation is matched only as a table; key and column names are tried only when
  // no such relation exists.
  bool target_is_relation = schema.relation(target) != nullptr;
  for (const ForeignKey& key : schema.foreign_keys) {
    if (target_is_relation) {
      // A key from a table to itself passes this test and the next one, so it yields two
      // candidates.
      if (key.table == parent && key.foreign_table == target) {
        Relationship c{&key, true, {}, target};
        // The pair is turned round because the parent holds the key: with film.director_id
        // pointing to person.id and film as parent, the join is (id, director_id).
        for (const auto& [local, remote] : key.columns) c.join.emplace_back(remote, local);
        found.push_back(std::move(c));
      }
      if (key.foreign_table == parent && key.table == target) {
        // The child holds the key here, so a parent can have many child rows unless the key's
        // columns are unique in the child.
        Relationship c{&key, schema.relation(target)->is_unique(local_columns(key)), {}, target};
        for (const auto& [local, remote] : key.columns) c.join.emplace_back(local, remote);
        found.push_back(std::move(c));
      }
    } else if (key.table == parent &&
               (key.name == target || (key.columns.size() == 1 && key.columns[0].first == target))) {
      Relationship c{&key, true, {}, key.foreign_table};
      for (const auto& [local, remote] : key.columns) c.join.emplace_back(remote, local);
      found.push_back(std::move(c));
    } else if (key.foreign_table == parent && key.name == target) {
      Relationship c{&key, schema.relation(key.table)->is_unique(local_columns(key)), {}, key.table};
      for (const auto& [local, remote] : key.columns) c.join.emplace_back(local, remote);
      found.push_back(std::move(c));
    }
  }
  if (item.hint) {
    std::erase_if(found, [&](const Relationship& c) {
      // The hint may be the constraint name or any one of the key's local columns, even of a
      // multi-column key.
      auto columns = local_columns(*c.key);
      return c.key->name != *item.hint && std::ranges::find(columns, *item.hint) == columns.end();
    });
  }
  if (found.empty()) return std::unexpected(errors::unknown_relationship(parent, target));
  if (found.size() > 1) {
    nlohmann::json options = nlohmann::json::array();
    std::string hint = "Try changing '" + target + "' to one of the following: ";
    for (std::size_t i = 0; i < found.size(); ++i) {
      const Relationship& c = found[i];
      options.push_back({{"cardinality",
                          c.to_one ? (c.key->table == parent ? "many-to-one" : "one-to-one") : "one-to-many"},
                         {"embedding", parent + " with " + c.child},
                         {"relationship", c.key->name}});
      hint += (i ? ", '" : "'") + target + "!" + c.key->name + "'";
    }
    hint += ". Find the desired relationship in the 'details' key.";
    return std::unexpected(
        errors::ambiguous_relationship(parent, target, std::move(options), std::move(hint)));
  }
  // The result's key points into schema.foreign_keys, so it must not outlive the schema or a
  // change to that list.
  return std::move(found.front());
}

}  // namespace reelmark::backend::rest
