#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "../../support/temp_dir.hpp"
#include "plugins/fs/glob.hpp"
#include "plugins/fs/scope.hpp"
#include "plugins/fs/access_patterns.hpp"

namespace reelmark::shell::plugins::fs {
namespace {

namespace stdfs = std::filesystem;
using testing::TempDir;

TEST(Glob, MatchesSegmentsStarsAndDeepStars) {
  struct Case { std::string_view pattern; std::string_view path; bool match; };
  for (const auto& c : std::initializer_list<Case>{
           {"/a/b", "/a/b", true},         {"/a/b", "/a/b/c", false},
           {"/a/*", "/a/b", true},         {"/a/*", "/a/b/c", false},
           {"/a/*", "/a", false},          {"/a/**", "/a", false},
           {"/a/**", "/a/b", true},        {"/a/**", "/a/b/c/.hidden", true},
           {"/a/**/z", "/a/z", true},      {"/a/**/z", "/a/b/c/z", true},
           {"/a/**/z", "/a/b/c/y", false}, {"/a/f?.txt", "/a/f1.txt", true},
           {"/a/*.txt", "/a/.txt", true},  {"/a/*.txt", "/a/x.pdf", false},
           {"/A/b", "/a/b", false},        {"relative/**", "/relative/x", false}}) {
    EXPECT_EQ(glob_match(c.pattern, c.path), c.match) << c.pattern << " " << c.path;
  }
}

// A home with the application folders inside it, desktop and documents outside it, and a
// folder outside every pattern that symbolic links lead into and out of.
class ShippedScope : public ::testing::Test {
 protected:
  ShippedScope() {
    for (const char* dir : {"home/.local/share/app.test.desktop", "home/Downloads", "desk", "docs",
                            "outside"}) {
      stdfs::create_directories(root() / dir);
    }
    stdfs::create_directory_symlink(root() / "outside", home() / "link-out");
    stdfs::create_directory_symlink(home(), root() / "outside/link-home");
  }

  [[nodiscard]] const stdfs::path& root() const { return temp_.path(); }
  [[nodiscard]] stdfs::path home() const { return root() / "home"; }
  [[nodiscard]] stdfs::path app_data() const { return home() / ".local/share/app.test.desktop"; }

  [[nodiscard]] FsScope make_scope() const {
    return FsScope(access_patterns(context::shipped_access_authority().global_scope("fs")), BaseDirs({{"$HOME", home()},
                                              {"$APPDATA", app_data()},
                                              {"$DOWNLOAD", home() / "Downloads"},
                                              {"$DESKTOP", root() / "desk"},
                                              {"$DOCUMENT", root() / "docs"}}));
  }

 private:
  TempDir temp_;
};

TEST_F(ShippedScope, AdmitsTheListedFoldersAndRefusesEverythingElse) {
  const FsScope scope = make_scope();
  struct Case { std::string path; std::string resolved; };  // resolved empty: refused
  const std::string r = root().string();
  const std::string data = app_data().string();
  for (const auto& c : std::initializer_list<Case>{
           {data + "/snapshots/p1.json", data + "/snapshots/p1.json"},
           {data + "/snapshots", data + "/snapshots"},
           {"snapshots/p1.json", data + "/snapshots/p1.json"},  // relative to the data folder
           {data, data},
           {r + "/home", r + "/home"},
           {r + "/home/", r + "/home"},
           {r + "/home/a/b/c.txt", r + "/home/a/b/c.txt"},
           {r + "/home/Downloads/x.pdf", r + "/home/Downloads/x.pdf"},
           {r + "/desk/call-sheet.pdf", r + "/desk/call-sheet.pdf"},
           {r + "/desk", ""},  // only what lies below the desktop folder
           {r + "/docs/a/b.docx", r + "/docs/a/b.docx"},
           {"/Volumes/card/clip.mov", "/Volumes/card/clip.mov"},
           {r + "/outside/x", ""},
           {r + "/home/../outside/x", ""},                // traversal out of the home folder
           {"../../../../outside/x", ""},                 // the same from the data folder
           {r + "/home/a/../../outside", ""},
           {r + "/home/link-out/x", ""},                  // a link inside that leads outside
           {r + "/home/link-out", ""},
           {r + "/outside/link-home/notes.txt", r + "/home/notes.txt"},  // a link leading in
           {"/etc/passwd", ""},
           {"", ""}}) {
    const auto admitted = scope.admit(c.path);
    if (c.resolved.empty()) {
      ASSERT_FALSE(admitted) << c.path;
      EXPECT_EQ(admitted.error(), "forbidden path: " + scope.absolute(c.path).string()) << c.path;
    } else {
      ASSERT_TRUE(admitted) << c.path << ": " << admitted.error();
      EXPECT_EQ(admitted->string(), c.resolved) << c.path;
    }
  }
}

TEST_F(ShippedScope, APathPickedInADialogIsAdmittedFromThenOn) {
  FsScope scope = make_scope();
  const stdfs::path picked = root() / "outside/export.pdf";
  EXPECT_FALSE(scope.admit(picked.string()));
  scope.allow_picked(picked);
  EXPECT_TRUE(scope.admit(picked.string()));
  EXPECT_FALSE(scope.admit((root() / "outside/other.pdf").string()));
}

TEST_F(ShippedScope, AVariableWithoutAFolderAdmitsNothing) {
  const FsScope scope(ScopePatterns{.allow = {"$LOG/**", "$HOME/**"}, .deny = {}},
                      BaseDirs({{"$HOME", home()}}));
  EXPECT_FALSE(scope.admit("/LOG/x"));
  EXPECT_TRUE(scope.admit((home() / "x").string()));
}

TEST_F(ShippedScope, DenyPatternsWinOverAllowPatterns) {
  const FsScope scope(ScopePatterns{.allow = {"$HOME/**"}, .deny = {"$HOME/secret/**"}},
                      BaseDirs({{"$HOME", home()}}));
  EXPECT_TRUE(scope.admit((home() / "open/x").string()));
  EXPECT_FALSE(scope.admit((home() / "secret/x").string()));
}

TEST(BaseDirsFromEnvironment, NameTheApplicationFoldersAfterTheIdentifier) {
  const BaseDirs dirs = BaseDirs::from_environment("app.test.desktop");
  const auto data = dirs.folder("$APPDATA");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->filename(), "app.test.desktop");
  EXPECT_EQ(dirs.folder("$APPLOG")->filename(), "logs");
  EXPECT_FALSE(dirs.folder("$LOG"));
}

}  // namespace
}  // namespace reelmark::shell::plugins::fs
