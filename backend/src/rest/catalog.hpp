#pragma once
// Reads the schema cache from PostgreSQL's catalog in one query, and the catalog's fingerprint
// that tells whether a schema read earlier still holds.
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "db/database.hpp"
#include "rest/schema.hpp"

namespace reelmark::backend::rest {

// A text that changes whenever the schema does (and with the server's version and this build's
// catalog query); nullopt where the database keeps no catalog stamp, so nothing read earlier
// can be trusted. Read it before the schema: a change between the two then shows as a
// fingerprint that no longer matches, never as an old schema under a new fingerprint.
std::expected<std::optional<std::string>, db::Error> catalog_fingerprint(db::Connection& connection);

// The catalog query's JSON document, and the schema cache built from one.
std::expected<std::string, db::Error> read_schema_document(db::Connection& connection);
std::expected<SchemaCache, std::string> parse_schema_document(std::string_view document);

// Both in one: the schema as the catalog gives it now.
std::expected<SchemaCache, db::Error> load_schema(db::Connection& connection);

}  // namespace reelmark::backend::rest
