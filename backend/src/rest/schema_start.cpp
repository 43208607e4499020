#include "rest/schema_start.hpp"

#include <optional>
#include <string>

#include <spdlog/spdlog.h>

#include "db/sqlstate.hpp"
#include "rest/catalog.hpp"
#include "rest/schema_file.hpp"

namespace reelmark::backend::rest {
namespace {

// Runs one read as the owner in a transaction of its own; the read's error if it failed, else
// the transaction's.
template <typename T>
std::expected<T, db::Error> read_as_owner(db::Database& database,
                                          std::expected<T, db::Error> (*read)(db::Connection&)) {
  std::expected<T, db::Error> value = std::unexpected(db::Error{});
  auto ran = database.as_owner([&](db::Connection& connection) {
    value = read(connection);
    return value.has_value();
  });
  if (!value) return value;
  if (!ran) return std::unexpected(ran.error());
  return value;
}

}  // namespace

std::expected<StartSchema, db::Error> load_start_schema(db::Database& database,
                                                        const std::filesystem::path& file) {
  auto kept = read_kept_schema(file);
  if (!kept) spdlog::warn("rest: ignoring the schema kept in {}: {}", file.string(), kept.error());

  // Read before the schema, so a change between the two leaves a fingerprint that no longer
  // matches rather than an old schema under a new one. A database without the stamp (its query
  // fails or finds no enabled trigger) has its schema read at every start.
  auto fingerprint = read_as_owner(database, &catalog_fingerprint);
  if (!fingerprint) {
    spdlog::info("rest: no catalog stamp to check a kept schema against: {}", fingerprint.error().message);
  } else if (!*fingerprint) {
    spdlog::info("rest: the database keeps no catalog stamp; the schema is read at every start");
  } else if (kept && *kept && (*kept)->fingerprint == **fingerprint) {
    auto schema = parse_schema_document((*kept)->document);
    if (schema) return StartSchema{std::move(*schema), StartSchema::Source::kept};
    spdlog::warn("rest: ignoring the schema kept in {}: {}", file.string(), schema.error());
  }

  auto document = read_as_owner(database, &read_schema_document);
  if (!document) return std::unexpected(document.error());
  auto schema = parse_schema_document(*document);
  if (!schema) {
    return std::unexpected(db::Error{std::string(db::sqlstate::internal_error), schema.error(), "", ""});
  }
  if (fingerprint && *fingerprint) {
    if (auto written = write_kept_schema(file, {**fingerprint, std::move(*document)}); !written) {
      spdlog::warn("rest: cannot keep the schema for the next start: {}", written.error());
    }
  }
  return StartSchema{std::move(*schema), StartSchema::Source::catalog};
}

}  // namespace reelmark::backend::rest
