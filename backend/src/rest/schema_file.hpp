#pragma once
// The schema document kept on disk between starts, under the catalog fingerprint it was read
// with. The file is replaced whole (a crash leaves the old or the new one) and carries a
// checksum of the document, so a damaged file is refused rather than read as a wrong schema.
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace reelmark::backend::rest {

struct KeptSchema {
  std::string fingerprint;  // catalog_fingerprint() when the document was read
  std::string document;     // the catalog query's JSON document
};

// The kept schema; nullopt when there is no file; an error saying what is wrong with a file that
// is unreadable, of another format, cut short or damaged.
std::expected<std::optional<KeptSchema>, std::string> read_kept_schema(const std::filesystem::path& file);

std::expected<void, std::string> write_kept_schema(const std::filesystem::path& file, const KeptSchema& kept);

}  // namespace reelmark::backend::rest
