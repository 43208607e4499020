#include <gtest/gtest.h>

#include "auth/accounts.hpp"
#include "auth/url.hpp"

namespace reelmark::backend::auth {
namespace {

TEST(Redirects, OnlyTheSiteAndAllowedPatternsPass) {
  const std::string site = "http://localhost:17421";
  const std::vector<std::string> allowed = {"reelmark://auth/callback", "http://127.0.0.1:*/**",
                                            "https://*.example.com/welcome"};
  struct Case {
    std::string_view target;
    bool allowed;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"http://localhost:17421", true},
           {"http://localhost:17421/", true},
           {"http://localhost:17421/onboarding?x=1#y", true},
           {"http://localhost:17421.evil.com/", false},
           {"http://localhost:17421@evil.com/", false},
           {"http://localhost:1742", false},
           {"reelmark://auth/callback", true},
           {"reelmark://auth/callback?code=1", true},
           {"reelmark://auth/other", false},
           {"http://127.0.0.1:5173/signup", true},
           {"http://127.0.0.1:5173", false},
           {"https://app.example.com/welcome", true},
           {"https://app.evil.com/x.example.com/welcome", false},
           {"https://evil.com", false},
           {"", false},
           {"javascript:alert(1)", false},
           {"http://localhost:17421/\r\nSet-Cookie: a=b", false},
           {"http://localhost:17421/a b", false},
       }) {
    EXPECT_EQ(redirect_allowed(c.target, site, allowed), c.allowed) << c.target;
  }
}

TEST(Redirects, ApplicationsRegisterOnlyAddressesTheBrowserLeavesFor) {
  struct Case {
    std::string_view uri;
    std::optional<std::string_view> refusal;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"https://notes.example/callback", std::nullopt},
           {"http://127.0.0.1:8765/cb", std::nullopt},
           {"com.example.notes:/oauth", std::nullopt},
           {"notes-app://auth/callback?x=1", std::nullopt},
           {"javascript:alert(document.cookie)", "redirect_uris may not use the javascript: scheme"},
           {"JavaScript:alert(1)", "redirect_uris may not use the javascript: scheme"},
           {"data:text/html,<script>alert(1)</script>", "redirect_uris may not use the data: scheme"},
           {"vbscript:msgbox", "redirect_uris may not use the vbscript: scheme"},
           {"file:///etc/passwd", "redirect_uris may not use the file: scheme"},
           {"blob:https://notes.example/1", "redirect_uris may not use the blob: scheme"},
           {"about:blank", "redirect_uris may not use the about: scheme"},
           {"/relative/callback", "redirect_uris must be absolute addresses"},
           {":no-scheme", "redirect_uris must be absolute addresses"},
           {"1http://x", "redirect_uris must be absolute addresses"},
           {" javascript:alert(1)", "redirect_uris must be absolute addresses"},
           {"https://notes.example/cb#frag",
            "redirect_uris must be absolute addresses without fragments or wildcards"},
           {"https://*.example/cb",
            "redirect_uris must be absolute addresses without fragments or wildcards"},
           {"https://notes.example/a b",
            "redirect_uris must be absolute addresses without fragments or wildcards"},
       }) {
    const auto refusal = client_redirect_refusal(c.uri);
    EXPECT_EQ(refusal.has_value(), c.refusal.has_value()) << c.uri;
    if (refusal && c.refusal) {
      EXPECT_EQ(*refusal, *c.refusal) << c.uri;
    }
  }
}

TEST(Redirects, ParametersGoIntoQueryOrFragment) {
  EXPECT_EQ(with_query("http://a/b", {{"code", "x y"}}), "http://a/b?code=x%20y");
  EXPECT_EQ(with_query("http://a/b?k=1#frag", {{"code", "c"}}), "http://a/b?k=1&code=c#frag");
  EXPECT_EQ(with_fragment("http://a/b#old", {{"access_token", "t"}, {"type", "signup"}}),
            "http://a/b#access_token=t&type=signup");
  EXPECT_EQ(url_encode("a+b/c=d&é"), "a%2Bb%2Fc%3Dd%26%C3%A9");
}

TEST(Accounts, EmailAddressesAreNormalisedOrRefused) {
  struct Case {
    std::string_view text;
    std::optional<std::string> normal;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"Ana@Example.COM", "ana@example.com"},
           {"  ana@example.com\t", "ana@example.com"},
           {"a@b.c", "a@b.c"},
           {"ana@example", std::nullopt},
           {"ana@.com", std::nullopt},
           {"ana@example.", std::nullopt},
           {"@example.com", std::nullopt},
           {"ana@@example.com", std::nullopt},
           {"an a@example.com", std::nullopt},
           {"ana@example.com\r\nBcc: x@y.z", std::nullopt},
           {"", std::nullopt},
       }) {
    EXPECT_EQ(normalize_email(c.text), c.normal) << c.text;
  }
  EXPECT_FALSE(normalize_email(std::string(250, 'a') + "@b.com"));
}

TEST(Accounts, UuidsAreCheckedBeforeTheyReachSql) {
  EXPECT_TRUE(is_uuid("3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b"));
  EXPECT_FALSE(is_uuid("3f2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0"));
  EXPECT_FALSE(is_uuid("3f2b8c1e99a4d-4e6f-8b2a-1c3d5e7f9a0b"));
  EXPECT_FALSE(is_uuid("zf2b8c1e-9a4d-4e6f-8b2a-1c3d5e7f9a0b"));
}

}  // namespace
}  // namespace reelmark::backend::auth
