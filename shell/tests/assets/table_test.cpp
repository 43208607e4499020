// The fixture page's table as the build step generates it: every key in a slot of its own, every
// non-key missed with one probe, every body decoding to the file's bytes, the script hashes and
// the page's policy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "assets/fixture_page.hpp"
#include "embed/page_files.hpp"
#include "embed/page_policy.hpp"
#include "embed/script_hashes.hpp"
#include "platform/assets/embedded_assets.hpp"

namespace reelmark::shell::assets {
namespace {

using testing::fixture_dir;
using testing::fixture_file;

// Calling value() throws when the listing fails, so a missing fixture directory fails the test
// instead of passing as an empty list.
std::vector<embed::PageFile> fixture_files() { return embed::list_page_files(fixture_dir).value(); }

TEST(EmbeddedTable, HoldsEveryFixtureFileInASlotOfItsOwn) {
  const EmbeddedAssets& table = embedded_assets();
  const auto files = fixture_files();
  ASSERT_EQ(table.entries().size(), files.size());
  EXPECT_EQ(table.map().displacements.size(), (files.size() + 4) / 5);
  // Collecting entry addresses shows that no two files share an entry. As the table has exactly as
  // many entries as there are files, each entry is then reached by one file.
  std::set<const AssetTableEntry*> slots;
  for (const auto& file : files) {
    const AssetTableEntry* entry = table.find(file.key);
    ASSERT_NE(entry, nullptr) << file.key;
    EXPECT_EQ(entry->key, file.key);
    slots.insert(entry);
  }
  EXPECT_EQ(slots.size(), files.size());
}

// The table matches whole keys byte for byte. "/", "/docs" and "/about" lead to files only through
// the resolver, which tries other keys; here they are misses.
TEST(EmbeddedTable, MissesWhatIsNotAKey) {
  const EmbeddedAssets& table = embedded_assets();
  for (const std::string_view key :
       {"", "/", "index.html", "/INDEX.HTML", "/index.htm", "/index.html/", "/index.html ", "//index.html",
        "/assets", "/assets/", "/docs", "/about", "/assets/index-CL81YMNQ.JS", "/assets/index-cl81ymnq.js",
        "/../index.html", "/index.html?x=1"}) {
    EXPECT_EQ(table.find(key), nullptr) << key;
    const auto bytes = table.get(key);
    ASSERT_FALSE(bytes.has_value()) << key;
    EXPECT_EQ(bytes.error(), AssetError::missing) << key;
  }
  // The name has 11 characters, so length 12 takes in the NUL. Without the explicit length the
  // view would stop before it and match the real key.
  EXPECT_EQ(table.find(std::string_view("/index.html\0", 12)), nullptr);
}

TEST(EmbeddedTable, GetDecodesEachBodyToTheFileBytes) {
  const EmbeddedAssets& table = embedded_assets();
  for (const auto& file : fixture_files()) {
    auto bytes = table.get(file.key);
    ASSERT_TRUE(bytes.has_value()) << file.key;
    EXPECT_EQ(*bytes, fixture_file(file.key)) << file.key;
  }
}

TEST(EmbeddedTable, StoresEveryFileCompressedEvenWhenItDoesNotShrink) {
  const EmbeddedAssets& table = embedded_assets();
  const AssetTableEntry* font = table.find("/fonts/Test-Regular.woff2");
  ASSERT_NE(font, nullptr);
  // WOFF2 data is already compressed, so brotli only adds framing. A stored body larger than the
  // file shows there is no fallback to raw bytes.
  EXPECT_GT(font->body.size(), fixture_file("/fonts/Test-Regular.woff2").size());
  const AssetTableEntry* page = table.find("/index.html");
  ASSERT_NE(page, nullptr);
  EXPECT_LT(page->body.size(), fixture_file("/index.html").size());
}

TEST(ScriptHashes, AreTheBase64Sha256OfEachScriptInCaseInsensitivePathOrder) {
  // SHA-256("abc") from FIPS 180-2, in standard Base64.
  EXPECT_EQ(embed::script_hash_text("abc"), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");

  std::vector<std::string> scripts;
  for (const auto& file : fixture_files()) {
    if (file.key.ends_with(".js") || file.key.ends_with(".mjs")) scripts.push_back(file.key);
  }
  // Letter case is folded before comparing, so "/a.js" sorts before "/Z.js", although plain byte
  // order puts Z first. The projections take unsigned char because tolower is undefined for
  // negative values other than EOF.
  std::ranges::sort(scripts, [](const std::string& a, const std::string& b) {
    return std::ranges::lexicographical_compare(
        a, b, {}, [](unsigned char c) { return std::tolower(c); },
        [](unsigned char c) { return std::tolower(c); });
  });
  ASSERT_EQ(scripts.size(), 3U);  // two ".js" (one upper-case name) and one ".mjs"
  EXPECT_EQ(scripts.front(), "/assets/index-CL81YMNQ.js");

  const EmbeddedAssets& table = embedded_assets();
  const auto hashes = table.global_script_hashes();
  ASSERT_EQ(hashes.size(), scripts.size());
  for (std::size_t i = 0; i < scripts.size(); ++i) {
    EXPECT_EQ(hashes[i].kind, ScriptHashKind::script);
    // A SHA-256 digest of 32 bytes takes 44 Base64 characters; the 7 of "sha256-" and two quotes
    // make 53.
    EXPECT_EQ(hashes[i].text.size(), 53U);
    EXPECT_EQ(hashes[i].text, embed::script_hash_text(fixture_file(scripts[i]))) << scripts[i];
  }
  EXPECT_EQ(table.csp_hashes("/index.html").size(), scripts.size());
}

TEST(EmbeddedTable, CarriesThePolicyOfThePagesHeadersFile) {
  const auto policy = embedded_assets().page_policy();
  ASSERT_TRUE(policy.has_value());
  // Both sides of this comparison come from the build step's code, so the literal prefix checked
  // next gives an independent expectation.
  EXPECT_EQ(*policy, embed::policy_of_header_rules(fixture_file("/_headers")).value());
  EXPECT_TRUE(
      policy->starts_with("default-src 'self'; script-src 'self'; font-src 'self' http://127.0.0.1:54399"))
      << *policy;
}

}  // namespace
}  // namespace reelmark::shell::assets
