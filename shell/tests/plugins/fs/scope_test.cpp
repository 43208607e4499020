/*
 * Tests path access from the bottom up: glob matching, then resolving a path through its symbolic
 * links, then the scope that joins the two. FsScope::admit makes a path absolute, resolves it and
 * compares the result with patterns whose variables are filled in from BaseDirs. It gives back the
 * resolved path, which is the one to act on, or an error. Paths picked by the user are added to a
 * scope later and pass the same resolving. The fixtures build real folders and links, since the
 * answers depend on what is on the disk.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "plugins/fs/access_patterns.hpp"
#include "plugins/fs/glob.hpp"
#include "plugins/fs/resolve_path.hpp"
#include "plugins/fs/scope.hpp"
#include "support/temp_dir.hpp"

namespace reelmark::shell::plugins::fs {
namespace {

namespace stdfs = std::filesystem;
using testing::TempDir;
using testing::write_file;

TEST(Glob, MatchesSegmentsStarsAndDeepStars) {
  struct Case {
    std::string_view pattern;
    std::string_view path;
    bool match;
  };
  for (const auto& c : std::initializer_list<Case>{{"/a/b", "/a/b", true},
                                                   {"/a/b", "/a/b/c", false},
                                                   {"/a/*", "/a/b", true},
                                                   {"/a/*", "/a/b/c", false},
                                                   {"/a/*", "/a", false},
                                                   {"/a/**", "/a", false},
                                                   {"/a/**", "/a/b", true},
                                                   {"/a/**", "/a/b/c/.hidden", true},
                                                   {"/a/**/z", "/a/z", true},
                                                   {"/a/**/z", "/a/b/c/z", true},
                                                   {"/a/**/z", "/a/b/c/y", false},
                                                   {"/a/f?.txt", "/a/f1.txt", true},
                                                   {"/a/*.txt", "/a/.txt", true},
                                                   {"/a/*.txt", "/a/x.pdf", false},
                                                   {"/A/b", "/a/b", false},
                                                   {"relative/**", "/relative/x", false}}) {
    EXPECT_EQ(glob_match(c.pattern, c.path), c.match) << c.pattern << " " << c.path;
  }
}

// Where symbolic links really lead. Inside `data`: links out (absolute and relative), a link to
// a folder beside it, a link to a file outside, two loops and a plain file.
class ResolvePath : public ::testing::Test {
 protected:
  // Expected paths are built from the temporary folder and compared as text with resolved ones, so
  // that folder's own path must hold no links.
  ResolvePath() {
    stdfs::create_directories(data() / "sub");
    stdfs::create_directories(outside());
    write_file(outside() / "secret", "secret");
    write_file(data() / "file.txt", "text");
    stdfs::create_directory_symlink(outside(), data() / "etclink");
    // A relative target counts from the folder that holds the link, so this leads to the "outside"
    // folder beside "data".
    stdfs::create_directory_symlink("../outside", data() / "up");
    stdfs::create_directory_symlink("sub", data() / "inlink");
    stdfs::create_symlink(outside() / "secret", data() / "finallink");
    stdfs::create_symlink("loop-b", data() / "loop-a");
    stdfs::create_symlink("loop-a", data() / "loop-b");
    stdfs::create_symlink("self", data() / "self");
  }
  [[nodiscard]] stdfs::path data() const { return temp_.path() / "data"; }
  [[nodiscard]] stdfs::path outside() const { return temp_.path() / "outside"; }

 private:
  TempDir temp_;
};

// Works through the path one component at a time instead of shortening its text first. For
// "data/etclink/../data/sub" the link leads to "outside", its parent is the temporary root, and
// "data/sub" from there is the real folder. Missing components at the end are kept as written, so
// a file that is yet to be created can be resolved, but ".." after a missing one is refused.
TEST_F(ResolvePath, FollowsLinksAsTheKernelWouldAndRefusesWhatItCannotWalk) {
  struct Case {
    std::string path;
    std::string resolved;
  };  // resolved empty: refused
  const std::string d = data().string();
  const std::string o = outside().string();
  for (const auto& c : std::initializer_list<Case>{
           {d + "/etclink/secret", o + "/secret"},
           {d + "/missing/../etclink/secret", ""},  // `..` past a missing folder
           {d + "/missing/deeper/../../etclink", ""},
           {d + "/file.txt/../etclink/secret", ""},        // `..` past a file
           {d + "/sub/../etclink/secret", o + "/secret"},  // `..` of a real folder
           {d + "/etclink/../data/sub", d + "/sub"},       // `..` of a link goes to its target's parent
           {d + "/up/secret", o + "/secret"},              // a relative link leading out
           {d + "/inlink/x.json", d + "/sub/x.json"},      // a relative link leading beside it
           {d + "/finallink", o + "/secret"},              // a link as the last component
           {d + "/loop-a", ""},
           {d + "/self/x", ""},
           {d + "/missing/deeper/x", d + "/missing/deeper/x"},
           {d + "/./sub//x/", d + "/sub/x"},
           {"/..", "/"},
           {"/", "/"},
           {"data/sub", ""}}) {  // not absolute
    const auto resolved = resolve_path(c.path);
    if (c.resolved.empty()) {
      // If a path resolves against expectation, the message shows where it led.
      EXPECT_FALSE(resolved) << c.path << " -> " << resolved.value_or("");
    } else {
      ASSERT_TRUE(resolved) << c.path;
      EXPECT_EQ(resolved->string(), c.resolved) << c.path;
    }
  }
}

// A home with the application folders inside it, downloads too, desktop and documents outside
// it, and a folder outside every pattern that symbolic links lead into and out of. The data
// folder holds links of its own: out of it, to a file outside, to a folder inside it and a loop.
class ShippedScope : public ::testing::Test {
 protected:
  ShippedScope() {
    // The folders come first because the links below are placed inside them. The first entry also
    // creates the application data folder as the parent of "real".
    for (const char* dir : {"home/.local/share/app.test.desktop/real", "home/Downloads", "home/.ssh", "desk",
                            "docs", "outside"}) {
      stdfs::create_directories(root() / dir);
    }
    write_file(home() / ".bashrc", "");
    write_file(root() / "outside/secret.txt", "secret");
    stdfs::create_directory_symlink(root() / "outside", home() / "link-out");
    stdfs::create_directory_symlink(app_data(), root() / "outside/link-data");
    stdfs::create_directory_symlink(root() / "outside", app_data() / "outlink");
    stdfs::create_symlink(root() / "outside/secret.txt", app_data() / "secretlink");
    stdfs::create_directory_symlink(app_data() / "real", app_data() / "inlink");
    stdfs::create_symlink("loop", app_data() / "loop");
  }

  [[nodiscard]] const stdfs::path& root() const { return temp_.path(); }
  [[nodiscard]] stdfs::path home() const { return root() / "home"; }
  [[nodiscard]] stdfs::path app_data() const { return home() / ".local/share/app.test.desktop"; }

  [[nodiscard]] FsScope make_scope() const {
    // The patterns are the ones the program ships with, so a change to them can change the results
    // of these tests.
    return FsScope(access_patterns(context::shipped_access_authority().global_scope("fs")),
                   BaseDirs({{"$HOME", home()},
                             {"$APPDATA", app_data()},
                             {"$DOWNLOAD", home() / "Downloads"},
                             {"$DESKTOP", root() / "desk"},
                             {"$DOCUMENT", root() / "docs"}}));
  }

 private:
  TempDir temp_;
};

TEST_F(ShippedScope, AdmitsTheApplicationFoldersAndRefusesEverythingElse) {
  const FsScope scope = make_scope();
  struct Case {
    std::string path;
    std::string resolved;
  };  // resolved empty: refused
  const std::string r = root().string();
  const std::string data = app_data().string();
  for (const auto& c : std::initializer_list<Case>{
           {data + "/snapshots/p1.json", data + "/snapshots/p1.json"},
           {data + "/snapshots", data + "/snapshots"},
           {"snapshots/p1.json", data + "/snapshots/p1.json"},  // relative to the data folder
           {data, data},
           {data + "/", data},
           {r + "/home", ""},  // the rest of the home folder, downloads, desktop, documents, volumes
           {r + "/home/", ""},
           {r + "/home/a/b/c.txt", ""},
           {r + "/home/.ssh/id_ed25519", ""},
           {r + "/home/.bashrc", ""},
           {r + "/home/Downloads/x.pdf", ""},
           {r + "/desk/call-sheet.pdf", ""},
           {r + "/desk", ""},
           {r + "/docs/a/b.docx", ""},
           {"/Volumes/card/clip.mov", ""},
           {r + "/outside/x", ""},
           {r + "/home/../outside/x", ""},  // traversal out of the home folder
           {"../../../../outside/x", ""},   // the same from the data folder
           {r + "/home/a/../../outside", ""},
           {r + "/home/link-out/x", ""},  // a link that leads outside
           {r + "/home/link-out", ""},
           {r + "/outside/link-data/notes.txt", data + "/notes.txt"},  // a link leading in
           {"missing/../outlink/secret.txt", ""},  // a missing folder's `..` before a link out
           {data + "/missing/../outlink/secret.txt", ""},
           {"missing/../outlink/new/x", ""},
           {"outlink/secret.txt", ""},
           {"secretlink", ""},  // the last component a link out
           {"loop", ""},
           {"loop/x", ""},
           {"inlink/x.json", data + "/real/x.json"},  // a link inside that stays inside
           {"real/../inlink", data + "/real"},
           {"/etc/passwd", ""},
           {"", ""}}) {
    const auto admitted = scope.admit(c.path);
    if (c.resolved.empty()) {
      ASSERT_FALSE(admitted) << c.path;
      EXPECT_EQ(admitted.error(), "forbidden path: " + scope.absolute(c.path).string()) << c.path;
    } else {
      // Comparing the returned path matters as much as the admission, as callers go on with it and
      // must not walk the links again.
      ASSERT_TRUE(admitted) << c.path << ": " << admitted.error();
      EXPECT_EQ(admitted->string(), c.resolved) << c.path;
    }
  }
}

TEST_F(ShippedScope, APathPickedInADialogIsAdmittedFromThenOn) {
  FsScope scope = make_scope();
  const stdfs::path picked = root() / "outside/export.pdf";
  // Refused before the pick, so the later admission is due to allow_picked alone. The file doesn't
  // exist, and neither step needs it to.
  EXPECT_FALSE(scope.admit(picked.string()));
  scope.allow_picked(picked);
  EXPECT_TRUE(scope.admit(picked.string()));
  EXPECT_FALSE(scope.admit((root() / "outside/other.pdf").string()));
}

TEST_F(ShippedScope, APickedPathIsComparedWhereItReallyLeads) {
  FsScope scope = make_scope();
  // The pick goes through a link, and what is remembered is the place it leads to, so the direct
  // path below is admitted as well.
  scope.allow_picked(home() / "link-out/export.pdf");
  const auto admitted = scope.admit((root() / "outside/export.pdf").string());
  ASSERT_TRUE(admitted) << admitted.error();
  EXPECT_EQ(*admitted, root() / "outside/export.pdf");
  // "link-out" leads to "outside", ".." goes to the root, and "outside/export.pdf" is the picked
  // file. Shortening the text first would give "home/outside/export.pdf" instead.
  EXPECT_TRUE(
      scope.admit((home() / "link-out/../outside/export.pdf").string()));  // `..` of the link's target
  // The text shortens to the picked file, but "missing" does not exist, so the path can't be
  // walked.
  EXPECT_FALSE(scope.admit((root() / "outside/missing/../export.pdf").string()));
}

TEST_F(ShippedScope, APickedFolderAdmitsItselfAndNothingBelowIt) {
  FsScope scope = make_scope();
  // A pick stands for one exact path and does not act as a pattern for the folder's contents.
  scope.allow_picked(home() / "Downloads");
  EXPECT_TRUE(scope.admit((home() / "Downloads").string()));
  EXPECT_TRUE(scope.admit((home() / "Downloads/").string()));
  for (const char* below : {"Downloads/x.pdf", "Downloads/a/b", "Downloads/../.bashrc"}) {
    EXPECT_FALSE(scope.admit((home() / below).string())) << below;
  }
}

TEST_F(ShippedScope, AVariableWithoutAFolderAdmitsNothing) {
  const FsScope scope(ScopePatterns{.allow = {"$LOG/**", "$HOME/**"}, .deny = {}},
                      BaseDirs({{"$HOME", home()}}));
  // "$LOG" has no folder here, and its pattern must not end up matching a path that merely
  // contains the name. The other pattern in the list keeps working.
  EXPECT_FALSE(scope.admit("/LOG/x"));
  EXPECT_TRUE(scope.admit((home() / "x").string()));
}

TEST_F(ShippedScope, DenyPatternsWinOverAllowPatterns) {
  const FsScope scope(ScopePatterns{.allow = {"$HOME/**"}, .deny = {"$HOME/secret/**"}},
                      BaseDirs({{"$HOME", home()}}));
  EXPECT_TRUE(scope.admit((home() / "open/x").string()));
  // This path matches both lists, and the order in which they are given plays no part.
  EXPECT_FALSE(scope.admit((home() / "secret/x").string()));
}

TEST(BaseDirsFromEnvironment, NameTheApplicationFoldersAfterTheIdentifier) {
  // The folders above these depend on the machine and user, so the last component is all that is
  // compared.
  const BaseDirs dirs = BaseDirs::from_environment("app.test.desktop");
  const auto data = dirs.folder("$APPDATA");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->filename(), "app.test.desktop");
  EXPECT_EQ(dirs.folder("$APPLOG")->filename(), "logs");
  EXPECT_FALSE(dirs.folder("$LOG"));
}

}  // namespace
}  // namespace reelmark::shell::plugins::fs
