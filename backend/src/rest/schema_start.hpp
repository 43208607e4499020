#pragma once
// The schema at start-up: the one kept from the last start when the catalog has not changed
// since, else a fresh read from the catalog, which is then kept for the next start.
#include <expected>
#include <filesystem>

#include "db/database.hpp"
#include "rest/schema.hpp"

namespace reelmark::backend::rest {

struct StartSchema {
  enum class Source { kept, catalog };
  SchemaCache schema;
  Source source = Source::catalog;
};

// A missing, damaged or outdated file only costs the catalog read (a damaged one is logged);
// a file that cannot be written is logged and the start goes on.
std::expected<StartSchema, db::Error> load_start_schema(db::Database& database,
                                                        const std::filesystem::path& file);

}  // namespace reelmark::backend::rest
