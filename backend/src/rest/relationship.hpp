#pragma once
// Which foreign key an embedded resource goes through, and in which direction.
#include <expected>
#include <string>
#include <utility>
#include <vector>

#include "rest/error.hpp"
#include "rest/query.hpp"
#include "rest/schema.hpp"

namespace reelmark::backend::rest {

struct Relationship {
  const ForeignKey* key;
  bool to_one;
  std::vector<std::pair<std::string, std::string>> join;  // (child column, parent column)
  std::string child;
};

// The foreign key an embed goes through: by target table in either direction, or by the
// parent's foreign key column or constraint name; a hint narrows the choice to one.
std::expected<Relationship, ApiError> find_relationship(const SchemaCache& schema, const std::string& parent,
                                                        const SelectItem& item);

}  // namespace reelmark::backend::rest
