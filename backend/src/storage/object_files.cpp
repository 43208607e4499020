/*
 * Keeps object bytes on disk as root/bucket/version, with a fresh random version id for each
 * write. write hands the id back for the caller to record, and read and remove find the file by
 * it. sweep deletes older files that the given set of live versions does not name, such as those
 * left when a recorded id was never saved.
 */
#include "storage/object_files.hpp"

#include <algorithm>

#include <sodium.h>
#include <spdlog/spdlog.h>

#include "files/atomic_file.hpp"

namespace reelmark::backend::storage {
namespace fs = std::filesystem;
namespace {

// sodium_bin2hex also writes a closing NUL, which lands on the string's own terminator; that is
// why it is told size + 1.
std::string hex(const unsigned char* bytes, std::size_t size) {
  std::string text(size * 2, '\0');
  sodium_bin2hex(text.data(), text.size() + 1, bytes, size);
  return text;
}

}  // namespace

// 16 random bytes give 32 lowercase hex digits, the form is_version_id accepts; the two must
// change together.
std::string new_version_id() {
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  return hex(bytes, sizeof bytes);
}

bool is_version_id(std::string_view text) {
  return text.size() == 32 &&
         std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// The tag depends on the content alone, so equal bytes get equal tags under different versions.
// The quotes are part of an HTTP entity tag.
std::string entity_tag(std::string_view bytes) {
  unsigned char hash[16];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                     nullptr, 0);
  return "\"" + hex(hash, sizeof hash) + "\"";
}

// Joins the names as given; release checks both before it removes a file.
fs::path ObjectFiles::path_of(std::string_view bucket, std::string_view version) const {
  return root_ / std::string(bucket) / std::string(version);
}

std::expected<std::string, std::string> ObjectFiles::write(std::string_view bucket,
                                                           std::string_view bytes) const {
  std::error_code ec;
  fs::create_directories(root_ / std::string(bucket), ec);
  if (ec)
    return std::unexpected("cannot create the folder of bucket " + std::string(bucket) + ": " + ec.message());
  auto version = new_version_id();
  if (auto written = files::write_atomically(path_of(bucket, version), bytes, 0600); !written) {
    return std::unexpected(written.error());
  }
  return version;
}

std::expected<std::string, std::string> ObjectFiles::read(std::string_view bucket,
                                                          std::string_view version) const {
  return files::read_whole(path_of(bucket, version));
}

// A file that is already gone is not an error to fs::remove, so removing twice is harmless and
// logs nothing.
void ObjectFiles::remove(std::string_view bucket, std::string_view version) const {
  std::error_code ec;
  fs::remove(path_of(bucket, version), ec);
  if (ec) spdlog::warn("storage: cannot remove {}: {}", path_of(bucket, version).string(), ec.message());
}

void ObjectFiles::sweep(const std::set<std::pair<std::string, std::string>>& live,
                        std::chrono::seconds grace) const {
  std::error_code ec;
  if (!fs::exists(root_, ec)) return;
  // The grace period protects a file whose row was not yet visible when live was read. It has to
  // outlast the time between writing a file and committing its row.
  const auto cutoff = fs::file_time_type::clock::now() - grace;
  std::size_t removed = 0;
  for (const auto& bucket : fs::directory_iterator(root_, ec)) {
    if (!bucket.is_directory()) continue;
    const auto id = bucket.path().filename().string();
    for (const auto& file : fs::directory_iterator(bucket.path(), ec)) {
      if (live.contains({id, file.path().filename().string()})) continue;
      std::error_code gone;
      const auto written = fs::last_write_time(file.path(), gone);
      // If the time cannot be read, for instance because the file has just been removed, the entry
      // is left alone.
      if (gone || written > cutoff) continue;
      if (fs::remove(file.path(), gone)) ++removed;
    }
  }
  if (ec) spdlog::warn("storage: sweeping {} stopped: {}", root_.string(), ec.message());
  if (removed > 0) spdlog::info("storage: removed {} files that no object names", removed);
}

}  // namespace reelmark::backend::storage
