/*
 * Tests the parsers for URLs and semantic versions and the helpers that use them for values built
 * into the program. Url::parse and SemVer::parse return bad text as an error that the caller can
 * handle. builtin_url and builtin_version turn the same error into a panic, since a constant that
 * does not parse is a mistake in the program and not in its input.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "context/builtin_value.hpp"
#include "context/semver.hpp"
#include "context/url.hpp"

namespace reelmark::shell::context {
namespace {

TEST(Url, ParsesAbsoluteUrlsAndRefusesTheRest) {
  struct Case {
    std::string_view text;
    std::string_view href;  // empty: refused
    std::string_view scheme;
    std::string_view host;
    std::optional<std::uint16_t> port;
  };
  // Parsing also normalises: the scheme becomes lower case, an empty path becomes a slash, and the
  // scheme's default port is dropped, so https with 443 reports no port. A scheme of the
  // application's own is split in the same way, with "auth" as the host. Port 99999 is refused
  // because a port ends at 65535.
  for (const auto& c : std::initializer_list<Case>{
           {"http://localhost:8080/", "http://localhost:8080/", "http", "localhost", 8080},
           {"http://localhost:17421", "http://localhost:17421/", "http", "localhost", 17421},
           {"HTTPS://example.org:443/a?b#c", "https://example.org/a?b#c", "https", "example.org",
            std::nullopt},
           {"reelmark://auth/callback?code=1", "reelmark://auth/callback?code=1", "reelmark", "auth",
            std::nullopt},
           {"index.html", "", "", "", std::nullopt},
           {"/index.html", "", "", "", std::nullopt},
           {"", "", "", "", std::nullopt},
           {"http://", "", "", "", std::nullopt},
           {"http://host:99999/", "", "", "", std::nullopt},
       }) {
    const auto url = Url::parse(c.text);
    if (c.href.empty()) {
      // The text after << is evaluated only when the assertion fails, that is, when url does hold
      // a value, so reading href() here is valid.
      ASSERT_FALSE(url.has_value()) << c.text << " -> " << url->href();
      EXPECT_NE(url.error().find("is not an absolute URL"), std::string::npos) << url.error();
      continue;
    }
    ASSERT_TRUE(url.has_value()) << c.text << ": " << url.error();
    EXPECT_EQ(url->href(), c.href);
    EXPECT_EQ(url->scheme(), c.scheme);
    EXPECT_EQ(url->host(), c.host);
    EXPECT_EQ(url->port(), c.port) << c.text;
  }
}

TEST(Url, RefusesTextWithANulCharacter) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the whole length. A view made from a plain literal would end at the NUL,
  // and parse would see only the first, valid URL.
  const auto url = Url::parse("http://a.example/\0http://b.example/"sv);
  ASSERT_FALSE(url.has_value());
  EXPECT_EQ(url.error(), "a URL must not contain a NUL character");
}

TEST(SemVer, ParsesTheSemanticVersionGrammar) {
  struct Case {
    std::string_view text;
    bool valid;
    SemVer expected;
  };
  // A leading zero is refused in the three numbers and in a numeric pre-release part such as 01.
  // It is allowed in 0a, which counts as text, and in the build part 001. The number with twenty
  // nines does not fit into 64 bits and must be refused, not wrapped round.
  for (const auto& c : std::initializer_list<Case>{
           {"0.2.7", true, {0, 2, 7, "", ""}},
           {"10.20.30", true, {10, 20, 30, "", ""}},
           {"1.0.0-rc.1+build.5", true, {1, 0, 0, "rc.1", "build.5"}},
           {"1.0.0-alpha-beta.0a", true, {1, 0, 0, "alpha-beta.0a", ""}},
           {"1.0.0+001", true, {1, 0, 0, "", "001"}},
           {"1.0", false, {}},
           {"1.0.0.0", false, {}},
           {"01.0.0", false, {}},
           {"1.0.x", false, {}},
           {"1.0.0-", false, {}},
           {"1.0.0-01", false, {}},
           {"1.0.0-a..b", false, {}},
           {"1.0.0+bad_char", false, {}},
           {" 1.0.0", false, {}},
           {"99999999999999999999.0.0", false, {}},
           {"", false, {}},
       }) {
    const auto version = SemVer::parse(c.text);
    EXPECT_EQ(version.has_value(), c.valid) << c.text;
    // The check above does not end the loop on failure, so version is tested again before it is
    // read. Writing it out must give the input back, which shows that no part was lost.
    if (c.valid && version) {
      EXPECT_EQ(*version, c.expected) << c.text;
      EXPECT_EQ(version->to_string(), c.text);
    }
  }
}

// Each message quotes the whole text first. With too few parts it gives the expected form;
// otherwise it names the faulty part and the reason.
TEST(SemVer, ErrorsSayWhichPartIsWrong) {
  EXPECT_EQ(SemVer::parse("01.2.3").error(),
            "\"01.2.3\" is not a semantic version: the major version \"01\" has a leading zero");
  EXPECT_EQ(SemVer::parse("1.2").error(), "\"1.2\" is not a semantic version: expected major.minor.patch");
  EXPECT_EQ(SemVer::parse("1.2.x").error(),
            "\"1.2.x\" is not a semantic version: the patch version \"x\" is not a number");
}

TEST(BuiltinValue, AValueThatDoesNotParseIsAPanicNamingTheError) {
  // Caught by hand because EXPECT_THROW would not let the message be read; FAIL covers the case in
  // which nothing is thrown.
  try {
    (void)builtin_url("not a url");
    FAIL() << "no panic";
  } catch (const platform::Panic& panic) {
    const std::string message = panic.what();
    EXPECT_TRUE(message.starts_with(
        "a built-in value expected to be valid was an error: \"not a url\" is not an absolute "
        "URL"))
        << message;
    // The message also names the source file of the call, so a bad constant can be found where it
    // is used and not inside the helper.
    EXPECT_NE(message.find("url_semver_test.cpp:"), std::string::npos) << message;
  }
  EXPECT_THROW((void)builtin_version("0.2"), platform::Panic);
  EXPECT_EQ(builtin_version("0.2.7").to_string(), "0.2.7");
  EXPECT_EQ(builtin_url("http://localhost:8080/").href(), "http://localhost:8080/");
}

}  // namespace
}  // namespace reelmark::shell::context
