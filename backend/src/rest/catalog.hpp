#pragma once
// Reads the schema cache from PostgreSQL's catalog in one query.
#include <expected>

#include "db/database.hpp"
#include "rest/schema.hpp"

namespace reelmark::backend::rest {

std::expected<SchemaCache, db::Error> load_schema(db::Connection& connection);

}  // namespace reelmark::backend::rest
