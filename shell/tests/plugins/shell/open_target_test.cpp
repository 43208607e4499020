/*
 * Feeds strings to open_target_uri and checks which ones it lets through, the URI it returns and
 * the wording of a refusal. The first test needs no files of its own, since links are judged by
 * their form. The second builds a small tree in the system's temporary directory, because a folder
 * has to exist to be accepted, and deletes it at the end.
 */
#include "plugins/shell/open_target.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>

namespace reelmark::shell::plugins::shell {
namespace {

namespace stdfs = std::filesystem;

TEST(OpenTarget, OpensOnlyMailTelephoneAndWebLinks) {
  struct Case {
    std::string_view target;
    bool allowed;
  };
  for (const auto& c : std::initializer_list<Case>{{"https://reelmark.app/help", true},
                                                   {"http://localhost:17421/x", true},
                                                   {"mailto:crew@example.com", true},
                                                   {"tel:0123456", true},
                                                   {"https://", false},
                                                   {"file:///etc/passwd", false},
                                                   {"/usr/bin/xterm", false},
                                                   {"javascript:alert(1)", false},
                                                   {"ftp://example.com/a", false},
                                                   {"reelmark://auth", false},
                                                   {"https://a\n--version", false},
                                                   {"", false},
                                                   {"https://a b", false},
                                                   {"https://reelmark.app/a b", false},
                                                   {"https://a\"b/", false},
                                                   {"https://reelmark.app/%zz", false},
                                                   {"https:///x", false},
                                                   {"https://user@", false},
                                                   {"https://例え.jp/", false},
                                                   {"https://xn--r8jz45g.jp/", true},
                                                   {"https://[::1]:17421/x", true},
                                                   {"https://reelmark.app/a%20b?q=1#top", true},
                                                   {"mailto:", false},
                                                   {"tel:+1 555", false},
                                                   {"tel:+1-555-0100", true},
                                                   {"mailto:a@b.c?subject=Day%201", true}}) {
    EXPECT_EQ(open_target_uri(c.target).has_value(), c.allowed) << c.target;
  }
  // The scheme comes back in lower case, and an existing "%20" is kept rather than encoded again
  // to "%2520".
  EXPECT_EQ(open_target_uri("HTTPS://reelmark.app/a%20b").value(), "https://reelmark.app/a%20b");
  // A file: URI is refused as input, although accepted folders are returned as one.
  EXPECT_EQ(open_target_uri("file:///x").error(),
            "the shell may only open e-mail, telephone and http(s) links and folders, not: file:///x");
}

// A saved file is shown by opening the folder it lies in; the file itself, a relative path or a
// folder that is not there stays refused.
TEST(OpenTarget, OpensExistingFoldersAsFileUris) {
  const stdfs::path root = stdfs::temp_directory_path() / "reelmark-open-target-test";
  // The directory name is fixed, so leftovers of an interrupted run are cleared first.
  stdfs::remove_all(root);
  stdfs::create_directories(root / "Call Sheets");
  std::ofstream(root / "Call Sheets" / "day 1.pdf") << "%PDF";

  // The space is percent-encoded while the slashes stay as separators.
  EXPECT_EQ(open_target_uri((root / "Call Sheets").string()).value(),
            "file://" + root.string() + "/Call%20Sheets");
  // The last entry is the accepted folder with a line break added, which must not be trimmed away.
  for (const auto& refused : {(root / "Call Sheets" / "day 1.pdf").string(), (root / "missing").string(),
                              std::string("Call Sheets"), (root / "Call Sheets").string() + "\n"}) {
    EXPECT_FALSE(open_target_uri(refused).has_value()) << refused;
  }
  stdfs::remove_all(root);
}

}  // namespace
}  // namespace reelmark::shell::plugins::shell
