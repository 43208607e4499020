/*
 * Checks the desktop entry text that makes a program the handler of URL schemes, and the refusal
 * of names that are no scheme. desktop_entry_text gives either the whole text or an error message,
 * so the tests look at which one came back before reading it.
 */
#include "plugins/deep_link/desktop_entry.hpp"

#include <gtest/gtest.h>

namespace reelmark::shell::plugins::deep_link {
namespace {

TEST(DesktopEntry, OpensTheProgramWithTheLinkAndNamesEachSchemeType) {
  const auto text = desktop_entry_text(
      {.name = "Reelmark", .program = "/opt/Reelmark/bin/reelmark", .schemes = {"reelmark", "Reelmark-Dev"}});
  ASSERT_TRUE(text) << text.error();
  // The exact text is compared, so key order counts too. %u stands outside the quotes, and the
  // scheme Reelmark-Dev comes out in lower case.
  EXPECT_EQ(*text,
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Reelmark\n"
            "Exec=\"/opt/Reelmark/bin/reelmark\" %u\n"
            "Terminal=false\n"
            "NoDisplay=true\n"
            "MimeType=x-scheme-handler/reelmark;x-scheme-handler/reelmark-dev;\n");
}

TEST(DesktopEntry, ProgramPathsAreQuotedForTheExecLine) {
  struct Case {
    std::string_view path;
    std::string_view argument;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"/usr/bin/reelmark", R"("/usr/bin/reelmark")"},
           {"/home/a b/reelmark", R"("/home/a b/reelmark")"},
           {"/x/\"q\"/$HOME/`c`", R"("/x/\"q\"/\$HOME/\`c\`")"},
           {"/x/back\\slash", R"("/x/back\\slash")"},
           {"/x/100%/reelmark", R"("/x/100%%/reelmark")"},
       }) {
    EXPECT_EQ(exec_argument(c.path), c.argument) << c.path;
  }
  // The key file escapes the backslashes of the quoted argument once more.
  const auto text = desktop_entry_text({.name = "R", .program = "/x/back\\slash", .schemes = {"reelmark"}});
  // One backslash in the path becomes two in the quoted argument and four in the file.
  ASSERT_TRUE(text);
  EXPECT_NE(text->find(R"(Exec="/x/back\\\\slash" %u)"), std::string::npos) << *text;
}

TEST(DesktopEntry, RefusesWhatIsNoScheme) {
  // A semicolon would end an item of the MimeType list early, so "reel;mark" has to be refused.
  for (const std::string scheme : {"", "1reelmark", "reel;mark", "reel/mark", "reel mark"}) {
    const auto text = desktop_entry_text({.name = "R", .program = "/p", .schemes = {scheme}});
    ASSERT_FALSE(text) << scheme;
    EXPECT_EQ(text.error(), "\"" + scheme + "\" is not a URL scheme");
  }
}

}  // namespace
}  // namespace reelmark::shell::plugins::deep_link
