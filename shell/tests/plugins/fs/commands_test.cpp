/*
 * Runs the file commands against a real temporary folder and then looks at the disk, not just at
 * the returned result. Commands take the scope and JSON arguments, have the path admitted by the
 * scope, and give back JSON or an error text. The fixture maps $APPDATA to "data" and keeps
 * "outside" beside it, where nothing may be changed through a command. Later tests call the lower
 * steps directly, admitting a path, opening its folder and replacing a file in it, to change the
 * disk between those steps.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <initializer_list>

#include "plugins/fs/atomic_write.hpp"
#include "plugins/fs/commands.hpp"
#include "plugins/fs/open_folder.hpp"
#include "support/temp_dir.hpp"

namespace reelmark::shell::plugins::fs {
namespace {

namespace stdfs = std::filesystem;
using nlohmann::json;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

class FsCommands : public ::testing::Test {
 protected:
  FsCommands()
      : scope_(ScopePatterns{.allow = {"$APPDATA", "$APPDATA/**"}, .deny = {}},
               BaseDirs({{"$APPDATA", data()}})) {
    stdfs::create_directories(data());
  }
  [[nodiscard]] stdfs::path data() const { return temp_.path() / "data"; }
  [[nodiscard]] stdfs::path outside() const { return temp_.path() / "outside"; }
  // Gives bare names, hidden files and dangling links included, so a leftover temporary file shows
  // up. The order of a directory listing is unspecified, so compare the result with one name at
  // most, or sort it first.
  [[nodiscard]] std::vector<stdfs::path> listing(const stdfs::path& dir) const {
    std::vector<stdfs::path> names;
    for (const auto& entry : stdfs::directory_iterator(dir)) names.push_back(entry.path().filename());
    return names;
  }

  // Must stay declared before scope_, whose initialiser calls data() and so needs this path
  // already built.
  TempDir temp_;
  FsScope scope_;
};

TEST_F(FsCommands, TextWrittenInsideTheScopeReadsBack) {
  ASSERT_TRUE(make_dir(scope_, {{"path", "snapshots/p1"}, {"options", {{"recursive", true}}}}));
  ASSERT_TRUE(write_text_file(scope_, {{"path", "snapshots/p1/s.json"}, {"data", "{\"v\":1} é"}}));
  EXPECT_EQ(read_file(data() / "snapshots/p1/s.json"), "{\"v\":1} é");
  // Written by a relative path and read by the absolute one: both name the same file, since
  // relative paths start at the data folder.
  EXPECT_EQ(read_text_file(scope_, {{"path", (data() / "snapshots/p1/s.json").string()}}),
            json("{\"v\":1} é"));
  EXPECT_EQ(exists(scope_, {{"path", "snapshots/p1/s.json"}}), json(true));
  EXPECT_EQ(exists(scope_, {{"path", "snapshots/p2"}}), json(false));
}

TEST_F(FsCommands, BytesArriveAsAnArrayOrAsATypedArrayObject) {
  ASSERT_TRUE(write_file(scope_, {{"path", "a.bin"}, {"data", {0, 255, 10}}}));
  // The length is given because the first byte is zero, which would otherwise end the string at
  // once.
  EXPECT_EQ(read_file(data() / "a.bin"), std::string("\x00\xff\n", 3));
  // A typed array turned into JSON becomes an object with its indexes as keys, so {"0": 65, "1":
  // 66} has to give the bytes of "AB".
  ASSERT_TRUE(write_file(scope_, {{"path", "b.bin"}, {"data", {{"0", 65}, {"1", 66}}}}));
  EXPECT_EQ(read_file(data() / "b.bin"), "AB");
}

TEST_F(FsCommands, BadArgumentsAreRefusedAndWriteNothing) {
  struct Case {
    json args;
    std::string error;
  };
  for (const auto& c :
       std::initializer_list<Case>{{{{"data", "x"}}, "missing text argument `path`"},
                                   {{{"path", "c.txt"}}, "missing text argument `data`"},
                                   {{{"path", "c.txt"}, {"data", 5}}, "missing text argument `data`"}}) {
    const auto result = write_text_file(scope_, c.args);
    ASSERT_FALSE(result) << c.args.dump();
    EXPECT_EQ(result.error(), c.error);
  }
  // 256 and -1 don't fit in a byte, and a plain string is not taken for bytes.
  for (const json& data : {json{1, 256}, json{-1}, json{{{"0", 1}, {"2", 3}}}, json("AB")}) {
    const auto result = write_file(scope_, {{"path", "c.bin"}, {"data", data}});
    EXPECT_FALSE(result) << data.dump();
  }
  // Arguments are checked before the file is touched, so not even an empty c.txt or c.bin may be
  // left.
  EXPECT_TRUE(listing(data()).empty());
}

TEST_F(FsCommands, PathsOutsideTheScopeAreRefusedBeforeAnythingHappens) {
  stdfs::create_directories(outside());
  const std::string target = (outside() / "x.txt").string();
  EXPECT_EQ(write_text_file(scope_, {{"path", target}, {"data", "x"}}).error(), "forbidden path: " + target);
  // The relative path climbs out of the data folder to the same target, so writing ".." must not
  // help either.
  EXPECT_FALSE(write_file(scope_, {{"path", "../outside/x.txt"}, {"data", {1}}}));
  EXPECT_FALSE(make_dir(scope_, {{"path", (outside() / "d").string()}}));
  EXPECT_FALSE(exists(scope_, {{"path", target}}));
  EXPECT_TRUE(listing(outside()).empty());
}

// Every command over paths whose links lead out of the data folder: reached through a missing
// folder's `..` (relative and absolute), directly, as the last component, and a link loop.
TEST_F(FsCommands, LinksLeadingOutAreRefusedByEveryCommand) {
  stdfs::create_directories(outside());
  write_file(outside() / "secret.txt", "secret");
  stdfs::create_directory_symlink(outside(), data() / "outlink");
  stdfs::create_symlink(outside() / "secret.txt", data() / "secretlink");
  // The link names itself, so following it would never end.
  stdfs::create_symlink("loop", data() / "loop");
  using Command = FsResult (*)(const FsScope&, const json&);
  struct Operation {
    const char* name;
    Command command;
    json args;
  };
  const Operation operations[] = {{"read_text_file", read_text_file, json::object()},
                                  {"write_text_file", write_text_file, {{"data", "overwritten"}}},
                                  {"write_file", fs::write_file, {{"data", {1, 2}}}},
                                  {"mkdir", make_dir, json::object()},
                                  {"mkdir recursive", make_dir, {{"options", {{"recursive", true}}}}},
                                  {"exists", exists, json::object()}};
  const std::string d = data().string();
  for (const std::string& path : std::initializer_list<std::string>{
           "missing/../outlink/secret.txt", d + "/missing/../outlink/secret.txt", "missing/../outlink/new/x",
           d + "/missing/../outlink/new/x", "missing/deeper/../../outlink/new", "outlink/secret.txt",
           "outlink/new", "secretlink", "loop", "loop/x"}) {
    for (const auto& operation : operations) {
      json args = operation.args;
      args["path"] = path;
      const auto result = operation.command(scope_, args);
      // The message is built just when the assertion fails, which is when the result holds a
      // value, so reading it there is valid.
      ASSERT_FALSE(result) << operation.name << " " << path << " gave " << result->dump();
      // The error names the path as it was asked for, made absolute, and not the place the link
      // leads to.
      EXPECT_EQ(result.error(), "forbidden path: " + scope_.absolute(path).string()) << operation.name;
    }
  }
  EXPECT_EQ(listing(outside()), std::vector<stdfs::path>{"secret.txt"});
  EXPECT_EQ(read_file(outside() / "secret.txt"), "secret");
  // Recursive mkdir ran on paths that begin with "missing", so a folder made on the way to a
  // refusal would show here.
  EXPECT_FALSE(stdfs::exists(data() / "missing"));
}

TEST_F(FsCommands, ALinkInsideTheScopeThatLeadsInsideIsFollowed) {
  stdfs::create_directories(data() / "real");
  stdfs::create_directory_symlink(data() / "real", data() / "inlink");
  ASSERT_TRUE(write_text_file(scope_, {{"path", "inlink/s.json"}, {"data", "inside"}}));
  EXPECT_EQ(read_file(data() / "real/s.json"), "inside");
  // Cutting "missing-not/.." out of the text would leave a path inside the scope. It is refused
  // because a missing folder has no parent to walk to, while "real/.." below works since that
  // folder exists.
  EXPECT_EQ(read_text_file(scope_, {{"path", "missing-not/../inlink/s.json"}}).error(),
            "forbidden path: " + (data() / "missing-not/../inlink/s.json").string());
  EXPECT_EQ(read_text_file(scope_, {{"path", "real/../inlink/s.json"}}), json("inside"));
  EXPECT_EQ(exists(scope_, {{"path", "inlink/s.json"}}), json(true));
  ASSERT_TRUE(make_dir(scope_, {{"path", "inlink/a/b"}, {"options", {{"recursive", true}}}}));
  ASSERT_TRUE(make_dir(scope_, {{"path", "inlink/c"}}));
  EXPECT_TRUE(stdfs::is_directory(data() / "real/a/b"));
  EXPECT_TRUE(stdfs::is_directory(data() / "real/c"));
}

// Between the check and the act a folder on the path is swapped for a link out: the act fails
// instead of following it.
TEST_F(FsCommands, AFolderSwappedForALinkAfterTheCheckLeadsNowhere) {
  stdfs::create_directories(outside());
  stdfs::create_directories(data() / "sub");
  // "sub" exists and "deeper" does not: a path may be admitted before its folders are made, which
  // leaves room for the swap below.
  const auto admitted = scope_.admit("sub/deeper/x.txt");
  ASSERT_TRUE(admitted) << admitted.error();
  // Opening works while "sub" is a real folder, so the failure after the swap is due to the link.
  ASSERT_TRUE(open_folder(data() / "sub"));
  stdfs::remove(data() / "sub");
  stdfs::create_directory_symlink(outside(), data() / "sub");
  EXPECT_FALSE(open_folder(data() / "sub"));
  EXPECT_FALSE(open_folder(admitted->parent_path()));
  // Had it followed the link, "deeper" would now exist in the outside folder, which the empty
  // listing rules out.
  EXPECT_FALSE(make_folders(admitted->parent_path()));
  EXPECT_TRUE(listing(outside()).empty());
  ASSERT_TRUE(make_folders(data() / "made/a/b"));
  EXPECT_TRUE(stdfs::is_directory(data() / "made/a/b"));
}

// The last component swapped for a link out: the replace puts a new file in the link's place and
// leaves what it pointed at alone.
TEST_F(FsCommands, ReplacingALinkReplacesTheLinkNotItsTarget) {
  stdfs::create_directories(outside());
  write_file(outside() / "secret.txt", "secret");
  ::chmod((outside() / "secret.txt").c_str(), 0600);
  stdfs::create_symlink(outside() / "secret.txt", data() / "state.json");
  const auto folder = open_folder(data());
  ASSERT_TRUE(folder);
  // The write gets the handle of the folder opened before, along with the full path of the file.
  ASSERT_TRUE(write_atomically(folder->get(), data() / "state.json", "new"));
  EXPECT_EQ(read_file(outside() / "secret.txt"), "secret");
  EXPECT_FALSE(stdfs::is_symlink(data() / "state.json"));
  EXPECT_EQ(read_file(data() / "state.json"), "new");
  struct stat info {};
  ASSERT_EQ(::stat((data() / "state.json").c_str(), &info), 0);
  // The mode differs from the 0600 of the secret file, which shows that it was not read through
  // the link.
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  EXPECT_EQ(listing(data()), std::vector<stdfs::path>{"state.json"});
}

TEST_F(FsCommands, FolderAndFileErrorsNameThePath) {
  EXPECT_FALSE(make_dir(scope_, {{"path", "a/b"}}));  // not recursive: "a" is missing
  ASSERT_TRUE(make_dir(scope_, {{"path", "a"}}));
  EXPECT_FALSE(make_dir(scope_, {{"path", "a"}}));  // exists already
  EXPECT_TRUE(make_dir(scope_, {{"path", "a"}, {"options", {{"recursive", true}}}}));
  // The byte e9 is an accented letter in Latin-1 but an unfinished sequence in UTF-8, so the text
  // can't be returned as JSON.
  write_file(data() / "latin1.txt", "caf\xe9");
  EXPECT_EQ(read_text_file(scope_, {{"path", "latin1.txt"}}).error(),
            "the file " + (data() / "latin1.txt").string() + " is not UTF-8 text");
  EXPECT_EQ(read_text_file(scope_, {{"path", "a"}}).error(),
            (data() / "a").string() + " is a folder, not a file");
  EXPECT_FALSE(read_text_file(scope_, {{"path", "missing.txt"}}));
}

TEST_F(FsCommands, ReplacingAFileKeepsItsModeAndLeavesNoTemporaryFile) {
  const stdfs::path target = data() / "state.json";
  write_file(target, "old");
  ::chmod(target.c_str(), 0600);
  ASSERT_TRUE(write_atomically(target, "new"));
  EXPECT_EQ(read_file(target), "new");
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // A new file gets 0644 in the test above, so 0600 here can only come from the file that was
  // replaced.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(listing(data()), std::vector<stdfs::path>{"state.json"});
}

TEST_F(FsCommands, AFailedReplaceLeavesTheOldContentAndNoTemporaryFile) {
  const stdfs::path target = data() / "folder";
  // A folder with something in it can't be replaced by a file, so the failure comes at the last
  // step, when the new content has already been prepared.
  stdfs::create_directories(target / "inner");
  const auto written = write_atomically(target, "new");
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find("cannot replace " + target.string()), std::string::npos) << written.error();
  EXPECT_TRUE(stdfs::is_directory(target / "inner"));
  EXPECT_EQ(listing(data()), std::vector<stdfs::path>{"folder"});
  // The parent folder is not created on the way, so a missing one is an error.
  EXPECT_FALSE(write_atomically(data() / "missing/x.txt", "new"));
}

}  // namespace
}  // namespace reelmark::shell::plugins::fs
