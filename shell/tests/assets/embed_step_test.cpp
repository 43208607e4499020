// The build step's parts that the fixture table does not show: listing a folder, reading the
// page's policy from its headers file and the compression cache kept between runs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "embed/compression.hpp"
#include "embed/file_io.hpp"
#include "embed/page_files.hpp"
#include "embed/page_policy.hpp"
#include "embed/script_hashes.hpp"
#include "platform/assets/brotli_body.hpp"

namespace reelmark::shell::embed {
namespace {

namespace fs = std::filesystem;

class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string;
    // afterwards it holds the created folder's name.
    std::string pattern = (fs::temp_directory_path() / "reelmark-embed-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::size_t file_count(const fs::path& dir) {
  // Counts the direct entries only, without descending; a subfolder would count as one.
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(PageFiles, ListsNestedFilesUnderSlashKeysAndRefusesAMissingFolder) {
  const TempDir dir;
  fs::create_directories(dir.path() / "assets/deep");
  ASSERT_TRUE(write_file_atomically(dir.path() / "index.html", "<p>").has_value());
  ASSERT_TRUE(write_file_atomically(dir.path() / "assets/deep/x.js", "1").has_value());
  const auto files = list_page_files(dir.path()).value();
  // The two folders are not listed, and the order is by key, not by creation: index.html was
  // written first but comes second.
  ASSERT_EQ(files.size(), 2U);
  EXPECT_EQ(files[0].key, "/assets/deep/x.js");
  EXPECT_EQ(files[1].key, "/index.html");

  const auto missing = list_page_files(dir.path() / "dist");
  ASSERT_FALSE(missing.has_value());
  // The error has to name the folder that was not found.
  EXPECT_NE(missing.error().find("dist"), std::string::npos) << missing.error();
}

TEST(PagePolicy, IsThePolicyOfTheEveryPathRule) {
  struct Case {
    std::string_view text;
    std::string_view policy;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"/*\n  Content-Security-Policy: default-src 'self'\n", "default-src 'self'"},
           {"/\n  Content-Security-Policy: default-src 'none'\n\n/*\n  X-A: 1\r\n"
            "\tcontent-security-policy:   connect-src 'self' http://a:1  \r\n",
            "connect-src 'self' http://a:1"},
           {"/*\n  Content-Security-Policy: default-src 'self'\n/index.html\n  Content-Security-Policy: x\n",
            "default-src 'self'"},
       }) {
    const auto policy = policy_of_header_rules(c.text);
    ASSERT_TRUE(policy.has_value()) << c.text << ": " << policy.error();
    EXPECT_EQ(*policy, c.policy) << c.text;
  }
}

TEST(PagePolicy, RefusesMalformedOrMissingPolicies) {
  struct Case {
    std::string_view text;
    std::string_view error;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"", "no Content-Security-Policy for every path"},
           {"/index.html\n  Content-Security-Policy: default-src 'self'\n",
            "no Content-Security-Policy for every path"},
           {"  Content-Security-Policy: default-src 'self'\n", "line 1: expected a path pattern"},
           {"/*\n  Content-Security-Policy default-src\n", "line 2: expected a path pattern"},
           {"/*\n  Content-Security-Policy: a\n  Content-Security-Policy: b\n", "line 3: a second"},
           {"/*\n  Content-Security-Policy:  \n", "line 2: the Content-Security-Policy is empty"},
       }) {
    const auto policy = policy_of_header_rules(c.text);
    ASSERT_FALSE(policy.has_value()) << c.text;
    EXPECT_NE(policy.error().find(c.error), std::string::npos) << c.text << ": " << policy.error();
  }
}

TEST(PagePolicy, FolderWithoutHeadersFileHasNoneAndABadOneIsNamed) {
  const TempDir dir;
  // No headers file is a success without a policy, unlike a file that exists but sets none, which
  // is an error naming its full path.
  EXPECT_EQ(page_policy(dir.path()).value(), std::nullopt);
  ASSERT_TRUE(write_file_atomically(dir.path() / "_headers", "/*\n  X-Frame-Options: DENY\n").has_value());
  const auto policy = page_policy(dir.path());
  ASSERT_FALSE(policy.has_value());
  EXPECT_NE(policy.error().find((dir.path() / "_headers").string()), std::string::npos) << policy.error();
}

TEST(Compression, CacheReusesBodiesAndKeepsOnlyThisRunsEntries) {
  const TempDir dir;
  // Three threads share the three texts, so the checks below also show that the bodies come back
  // in the order of the inputs.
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
  // An entry's name joins the hash of the uncompressed text and the quality, so changed content or
  // another quality leads to another file.
  const fs::path entry = *settings.cache / (sha256_hex(first[0]) + "-q9.br");
  ASSERT_TRUE(fs::exists(entry));
  ASSERT_TRUE(write_file_atomically(entry, std::string(marker.begin(), marker.end())).has_value());
  const std::vector<std::string> second{"const a = 1;", "body { color: red }"};
  const auto again = compress_all(second, settings).value();
  // The input was "const a = 1;", so getting the marker back proves that the entry was used
  // without compressing again.
  EXPECT_EQ(assets::decode_brotli(again[0]).value(), "from the cache");
  EXPECT_EQ(assets::decode_brotli(again[1]).value(), second[1]);
  // Of the three entries the second run reuses one, drops two and adds one: 3 - 2 + 1 = 2.
  EXPECT_EQ(file_count(*settings.cache), 2U);
}

}  // namespace
}  // namespace reelmark::shell::embed
