// Request paths against the fixture page: which file answers, with which type and headers.
#include <gtest/gtest.h>

#include "assets/fixture_page.hpp"
#include "assets/test_table.hpp"
#include "platform/assets/mime.hpp"
#include "platform/assets/resolver.hpp"
#include "platform/assets/served_assets.hpp"

namespace reelmark::shell::assets {
namespace {

using testing::fixture_file;

// The plain answer, as a client that names no coding gets it, with a body of its own (a served
// body lives only as long as its ServedAssets).
struct PlainAnswer {
  unsigned status;
  Headers headers;
  std::string body;
};

PlainAnswer answer_for(const EmbeddedAssets& table, std::string_view target,
                       std::optional<std::string> policy = std::nullopt) {
  const ServedAssets served(table, std::move(policy));
  // Passing false asks for the decoded body, which the tests can compare directly with a fixture
  // file's bytes.
  ServedAnswer answer = served.answer(target, false);
  // The body is copied into a string here because `served` is destroyed on return, and a view into
  // it would dangle.
  return {answer.status, std::move(answer.headers), std::string(answer.body)};
}

// A path that names no file falls back to /index.html, so a wrong-case name, a broken escape or a
// client-side route all give the shell page. Query and fragment are ignored, escapes are decoded,
// and backslashes count as slashes. Two-dot segments are not resolved: /assets/../about.html gives
// the shell page although /about.html exists.
TEST(Resolver, FindsTheFileEachPathNames) {
  struct Case {
    std::string_view path;
    std::string_view key;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"/", "/index.html"},
           {"", "/index.html"},
           {"/index.html", "/index.html"},
           {"/index", "/index.html"},
           {"/project/7/shotlist", "/index.html"},
           {"/share/abc123", "/index.html"},
           {"/assets/index-CL81YMNQ.js", "/assets/index-CL81YMNQ.js"},
           {"/assets/index-CL81YMNQ.js?v=3", "/assets/index-CL81YMNQ.js"},
           {"/assets/index-CL81YMNQ.js#top", "/assets/index-CL81YMNQ.js"},
           {"/assets/index-CL81YMNQ.JS", "/index.html"},
           {"/about", "/about.html"},
           {"/docs", "/docs/index.html"},
           {"/docs/", "/docs/index.html"},
           {"/assets/", "/index.html"},
           {"/docs/read%20me.txt", "/docs/read me.txt"},
           {"/%61ssets/%69ndex-CL81YMNQ.js", "/assets/index-CL81YMNQ.js"},
           {"/assets%2Findex-CL81YMNQ.js", "/assets/index-CL81YMNQ.js"},
           {"/100%", "/index.html"},
           {"/%zz/%4", "/index.html"},
           {"//assets///./index-CL81YMNQ.js", "/assets/index-CL81YMNQ.js"},
           {"/assets\\index-CL81YMNQ.js", "/assets/index-CL81YMNQ.js"},
           {"/assets/../index.html", "/index.html"},
           {"/assets/../about.html", "/index.html"},
           {"/../etc/passwd", "/index.html"},
           {"/%2e%2e/%2e%2e/etc/passwd", "/index.html"},
           {"/index.html%00.js", "/index.html"},
       }) {
    const AssetTableEntry* entry = find_asset(embedded_assets(), c.path);
    ASSERT_NE(entry, nullptr) << c.path;
    EXPECT_EQ(entry->key, c.key) << c.path;
    // The same path also goes through ServedAssets, so the lookup and the served answer have to
    // agree on the file.
    EXPECT_EQ(answer_for(embedded_assets(), c.path).body, fixture_file(c.key)) << c.path;
  }
}

// Empty and single-dot segments are dropped and the rest joined with a leading slash, so
// "./a/./b/" becomes "/a/b". An empty path keeps an empty key here; find_asset is what turns it
// into the shell page.
TEST(Resolver, KeysKeepTwoDotSegmentsAsTheyAre) {
  struct Case {
    std::string_view path;
    std::string_view key;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"a/../b", "/a/../b"}, {"./a/./b/", "/a/b"}, {"a\\b//c", "/a/b/c"}, {"..", "/.."}, {"", ""}}) {
    EXPECT_EQ(key_for_path(c.path), c.key) << c.path;
  }
}

// The type belongs to the file that answers, not to the requested path, which is why
// /project/7/shotlist is HTML. A recognised signature wins over the extension, an unlisted
// extension gives text/html, and a name without an extension gives application/octet-stream.
TEST(Resolver, TypesComeFromFirstBytesThenTheExtensionTable) {
  struct Case {
    std::string_view path;
    std::string_view type;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"/", "text/html"},
           {"/project/7/shotlist", "text/html"},
           {"/assets/index-CL81YMNQ.js", "text/javascript"},
           {"/assets/worker-D4kq9Z.mjs", "text/javascript"},
           {"/assets/index-Bq7dK2xA.css", "text/css"},
           {"/images/logo.png", "image/png"},
           {"/images/cover.txt", "image/png"},  // a PNG, whatever its extension says
           {"/fonts/Test-Regular.woff2", "font/woff2"},
           {"/icon.svg", "image/svg+xml"},
           {"/robots.txt", "text/plain"},
           {"/site.webmanifest", "text/html"},
           {"/downloads/LICENSE", "application/octet-stream"},
       }) {
    const PlainAnswer answer = answer_for(embedded_assets(), c.path);
    // This has to stop the test on failure, since indexing the first header of an empty list would
    // be undefined behaviour.
    ASSERT_EQ(answer.status, 200U) << c.path;
    EXPECT_EQ(answer.headers[0], (std::pair<std::string, std::string>{"Content-Type", std::string(c.type)}))
        << c.path;
  }
}

// Extensions match by exact case, so "/a.JS" counts as unlisted and gives text/html. "/a.woff2" is
// unlisted too; the font in the test above gets font/woff2 from its first bytes.
TEST(Mime, ExtensionTableIsExactAndSvgIsNeverSniffed) {
  struct Case {
    std::string_view path;
    std::string_view type;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"/a.css", "text/css"},
           {"/a.less", "text/css"},
           {"/a.sass", "text/css"},
           {"/a.styl", "text/css"},
           {"/a.csv", "text/csv"},
           {"/a.html", "text/html"},
           {"/a.ico", "image/vnd.microsoft.icon"},
           {"/a.js", "text/javascript"},
           {"/a.mjs", "text/javascript"},
           {"/a.json", "application/json"},
           {"/a.jsonld", "application/ld+json"},
           {"/a.mp4", "video/mp4"},
           {"/a.bin", "application/octet-stream"},
           {"/a.rtf", "application/rtf"},
           {"/a.svg", "image/svg+xml"},
           {"/a.txt", "text/plain"},
           {"/a.JS", "text/html"},
           {"/a.woff2", "text/html"},
           {"/LICENSE", "application/octet-stream"},
       }) {
    EXPECT_EQ(mime_from_extension(c.path), c.type) << c.path;
  }
  // The same PNG bytes give two results: .svg keeps its own type, while .js gives way to the
  // signature.
  EXPECT_EQ(mime_type("/a.svg", "\x89PNG\r\n\x1a\n...."), "image/svg+xml");
  EXPECT_EQ(mime_type("/a.js", "\x89PNG\r\n\x1a\n...."), "image/png");
  EXPECT_EQ(mime_type("/a.js", "PK"), "text/javascript");  // too short to be an archive
  using namespace std::string_view_literals;
  // The sv suffix keeps the length of the whole literal. Converted from a plain C string, the view
  // would end at the first NUL, before WEBP is reached at offset 8.
  EXPECT_EQ(mime_from_signature("RIFF\x10\x00\x00\x00WEBPVP8 "sv), "image/webp");
  EXPECT_EQ(mime_from_signature("RIFX\x10\x00\x00\x00WEBPVP8 "sv), std::nullopt);
  EXPECT_EQ(mime_from_signature("\x00\x01\x00\x00\x00\x0c"sv), "font/ttf");
  EXPECT_EQ(mime_from_signature("plain text"), std::nullopt);
}

TEST(Answer, CarriesTheTypeAndNoCacheAndNoPolicyByDefault) {
  for (const std::string_view target :
       {"/", "", "/assets/index-CL81YMNQ.js?v=3", "/project/7/shotlist?tab=2", "/fonts/Test-Regular.woff2"}) {
    const PlainAnswer answer = answer_for(embedded_assets(), target);
    EXPECT_EQ(answer.status, 200U) << target;
    // The count is exact, so an unexpected policy header would fail here, and the checks by index
    // below stay within the list.
    ASSERT_EQ(answer.headers.size(), 3U) << target;
    EXPECT_EQ(answer.headers[0].first, "Content-Type");
    EXPECT_EQ(answer.headers[1], (std::pair<std::string, std::string>{"Cache-Control", "no-cache"}));
    EXPECT_EQ(answer.headers[2], (std::pair<std::string, std::string>{"Vary", "Accept-Encoding"}));
  }
  EXPECT_EQ(answer_for(embedded_assets(), "/assets/index-CL81YMNQ.js?v=3").body,
            fixture_file("/assets/index-CL81YMNQ.js"));
}

TEST(Answer, HtmlGetsThePolicyWithTheScriptHashesWhereItsScriptSourcesNeedThem) {
  // Each hash is written with a space in front, so the joined text can directly follow an existing
  // source list or a bare directive name. The expected strings below also depend on the table's
  // own hash order.
  const std::string hashes = [] {
    std::string all;
    for (const ScriptHash& hash : embedded_assets().global_script_hashes()) {
      all += ' ';
      all += hash.text;
    }
    return all;
  }();
  const std::optional<std::string> policy = "default-src 'self'; script-src 'self'; img-src *";
  const PlainAnswer page = answer_for(embedded_assets(), "/project/7", policy);
  ASSERT_EQ(page.headers.size(), 4U);
  EXPECT_EQ(page.headers[1].first, "Content-Security-Policy");
  // Script sources that allow this origin already cover every embedded script.
  EXPECT_EQ(page.headers[1].second, *policy);
  // This script-src names only a hash of its own, so the embedded scripts' hashes are added at the
  // end of that directive, before the semicolon, and img-src stays untouched.
  EXPECT_EQ(
      answer_for(embedded_assets(), "/", std::optional<std::string>("script-src 'sha256-abc='; img-src *"))
          .headers[1]
          .second,
      "script-src 'sha256-abc='" + hashes + "; img-src *");
  // Without a script-src the hashes cannot simply join default-src, so a new script-src directive
  // is appended after it.
  EXPECT_EQ(
      answer_for(embedded_assets(), "/", std::optional<std::string>("default-src 'self'")).headers[1].second,
      "default-src 'self'; script-src" + hashes);
  // A script is not a page, so it keeps the three usual headers even when a policy is set.
  EXPECT_EQ(answer_for(embedded_assets(), "/assets/index-CL81YMNQ.js", policy).headers.size(), 3U);
}

// Files that are found by their own key still answer 200. Only paths that end at /index.html fail,
// whether they name it directly or fall back to it as /project/7 does.
TEST(Answer, TableWithoutTheShellPageAnswersEmpty500) {
  const testing::TestTable no_shell_page(
      testing::Files{{"/app.js", "console.log(1)"}, {"/docs/index.html", "<p>"}});
  EXPECT_EQ(answer_for(no_shell_page.table(), "/app.js").status, 200U);
  EXPECT_EQ(answer_for(no_shell_page.table(), "/docs/").status, 200U);
  for (const std::string_view target : {"/", "/index.html", "/project/7"}) {
    const PlainAnswer answer = answer_for(no_shell_page.table(), target);
    EXPECT_EQ(answer.status, 500U) << target;
    EXPECT_TRUE(answer.body.empty());
  }
  // A table with no files at all has to give the same answer as one that lacks only the shell
  // page.
  const testing::TestTable empty(testing::Files{});
  EXPECT_EQ(answer_for(empty.table(), "/").status, 500U);
}

// A key that exists but whose body does not decode must stay distinct from a missing key. Falling
// back to the shell page would hand HTML with status 200 to a client that asked for a script.
TEST(Answer, DamagedBodyIsAnErrorNotTheShellPage) {
  const testing::TestTable damaged(
      testing::Files{{"/index.html", "<!doctype html>"}, {"/app.js", "not brotli"}}, "/app.js");
  const auto body = damaged.table().get("/app.js");
  ASSERT_FALSE(body.has_value());
  EXPECT_EQ(body.error(), AssetError::corrupt_body);
  // One instance serves all the requests below and outlives them, because the answer bodies are
  // only valid while it exists.
  const ServedAssets served(damaged.table(), std::nullopt);
  // Both codings are tried because a client that accepts brotli could be sent the stored bytes
  // undecoded, and the damage has to be noticed there too. The intact page keeps answering 200
  // beside the damaged file.
  for (const bool brotli : {false, true}) {
    EXPECT_EQ(served.answer("/app.js", brotli).status, 500U) << "brotli " << brotli;
    EXPECT_EQ(served.answer("/", brotli).status, 200U) << "brotli " << brotli;
  }
  EXPECT_EQ(served.answer("/", false).body, "<!doctype html>");
}

}  // namespace
}  // namespace reelmark::shell::assets
