#pragma once
// Numbered plain-SQL migrations ("0001_roles.sql", "0002_auth.sql", …) applied in name order,
// each in its own transaction and recorded in reelmark_migrations.applied, so each runs once.
// An advisory lock keeps two servers on one database from applying the same file twice.
#include <filesystem>
#include <string>
#include <vector>

namespace reelmark::backend::db {

// The migration files of dir in the order they apply; throws when dir cannot be read.
[[nodiscard]] std::vector<std::filesystem::path> migration_files(const std::filesystem::path& dir);

// Applies the files not applied yet and returns their names. Throws naming the file and the
// database's error when one fails; that file's changes are rolled back and none after it run.
std::vector<std::string> apply_migrations(const std::string& conninfo, const std::filesystem::path& dir);

}  // namespace reelmark::backend::db
