// The build step's parts that the fixture table does not show: listing a folder and the
// compression cache kept between runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "embed/compression.hpp"
#include "embed/file_io.hpp"
#include "embed/page_files.hpp"
#include "embed/script_hashes.hpp"
#include "platform/assets/brotli_body.hpp"

namespace reelmark::shell::embed {
namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "reelmark-embed-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::size_t file_count(const fs::path& dir) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(PageFiles, ListsNestedFilesUnderSlashKeysAndRefusesAMissingFolder) {
  const TempDir dir;
  fs::create_directories(dir.path() / "assets/deep");
  ASSERT_TRUE(write_file_atomically(dir.path() / "index.html", "<p>").has_value());
  ASSERT_TRUE(write_file_atomically(dir.path() / "assets/deep/x.js", "1").has_value());
  const auto files = list_page_files(dir.path()).value();
  ASSERT_EQ(files.size(), 2U);
  EXPECT_EQ(files[0].key, "/assets/deep/x.js");
  EXPECT_EQ(files[1].key, "/index.html");

  const auto missing = list_page_files(dir.path() / "dist");
  ASSERT_FALSE(missing.has_value());
  EXPECT_NE(missing.error().find("dist"), std::string::npos) << missing.error();
}

TEST(Compression, CacheReusesBodiesAndKeepsOnlyThisRunsEntries) {
  const TempDir dir;
  const CompressionSettings settings{.quality = 9, .threads = 3, .cache = dir.path() / "cache"};
  const std::vector<std::string> first{"const a = 1;", std::string(50'000, 'x'), "body { }"};
  const auto bodies = compress_all(first, settings).value();
  ASSERT_EQ(bodies.size(), 3U);
  for (std::size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(assets::decode_brotli(bodies[i]).value(), first[i]);
  }
  EXPECT_EQ(file_count(*settings.cache), 3U);

  // A cached entry is what the next run stores, byte for byte: plant a marker body to see it.
  const auto marker = brotli_compress("from the cache", 9).value();
  const fs::path entry = *settings.cache / (sha256_hex(first[0]) + "-q9.br");
  ASSERT_TRUE(fs::exists(entry));
  ASSERT_TRUE(write_file_atomically(entry, std::string(marker.begin(), marker.end())).has_value());
  const std::vector<std::string> second{"const a = 1;", "body { color: red }"};
  const auto again = compress_all(second, settings).value();
  EXPECT_EQ(assets::decode_brotli(again[0]).value(), "from the cache");
  EXPECT_EQ(assets::decode_brotli(again[1]).value(), second[1]);
  EXPECT_EQ(file_count(*settings.cache), 2U);
}

}  // namespace
}  // namespace reelmark::shell::embed
