// The schema kept between starts against the real catalog: it is used only while the catalog is
// unchanged, and a damaged file costs a fresh read, never a wrong schema.
#include "rest/schema_start.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "db/pool.hpp"
#include "files/atomic_file.hpp"
#include "rest/catalog.hpp"
#include "test_cluster.hpp"

namespace reelmark::backend::rest {
namespace {

namespace fs = std::filesystem;
using Source = StartSchema::Source;

// Begins each test without a kept file and afterwards removes the file and the objects the tests
// create. The cluster is shared by the whole binary, so a table left behind would be part of the
// schema that later tests read.
class SchemaStart : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = db::ClusterEnvironment::data_dir / "kept-schema-test";
    fs::remove(file_);
  }
  void TearDown() override {
    // The raised message level silences the notices about objects that do not exist; "set local"
    // reaches the drops because the list runs in one transaction. The table goes before the type
    // its mood column uses, and both names of that type are tried because one test renames it.
    owner({"set local client_min_messages = warning", "drop table if exists public.kept_notes",
           "drop function if exists public.kept_numbers()", "drop type if exists public.kept_mood",
           "drop type if exists public.kept_feeling"});
    fs::remove(file_);
  }

  // Runs the statements as the owner in one transaction.
  void owner(std::initializer_list<std::string_view> statements) {
    std::string failed;
    auto done = pool_.as_owner([&](db::Connection& connection) {
      // Stops at the first failure and rolls back the statements before it, so a list takes effect
      // as a whole or not at all.
      for (const auto sql : statements) {
        auto result = connection.exec(sql);
        if (!result) failed = std::string(sql) + ": " + result.error().message;
        if (!result) return false;
      }
      return true;
    });
    ASSERT_TRUE(done) << done.error().message;
    ASSERT_EQ(failed, "");
  }

  // Plays one server start. A failed load is recorded and a default StartSchema returned, since
  // ASSERT macros cannot be used in a function that returns a value.
  StartSchema start() {
    auto loaded = load_start_schema(pool_, file_);
    if (!loaded) {
      ADD_FAILURE() << loaded.error().message;
      return {};
    }
    return std::move(*loaded);
  }

  // Reads the schema from the catalog, past the kept file, as the reference that a start is
  // compared with. loaded begins as an error so that it reports a failure even if the work is
  // never run.
  SchemaCache fresh() {
    std::expected<SchemaCache, db::Error> loaded = std::unexpected(db::Error{});
    EXPECT_TRUE(pool_.as_owner([&](db::Connection& connection) {
      loaded = load_schema(connection);
      return loaded.has_value();
    }));
    if (!loaded) {
      ADD_FAILURE() << loaded.error().message;
      return {};
    }
    return std::move(*loaded);
  }

  db::Pool pool_{{.conninfo = db::ClusterEnvironment::cluster->conninfo(), .size = 2}};
  fs::path file_;
};

TEST_F(SchemaStart, AKeptSchemaReadsBackAsTheCatalogGivesIt) {
  const auto first = start();
  EXPECT_EQ(first.source, Source::catalog);
  ASSERT_TRUE(fs::exists(file_));
  const auto second = start();
  EXPECT_EQ(second.source, Source::kept);
  EXPECT_EQ(second.schema, fresh());
  EXPECT_EQ(second.schema, first.schema);
  // Two empty schemas would also compare equal, so one known table is looked up.
  EXPECT_NE(second.schema.relation("projects"), nullptr);
}

TEST_F(SchemaStart, EverySchemaChangeBetweenStartsIsReadAgain) {
  owner({"create type public.kept_mood as enum ('calm')",
         "create table public.kept_notes (id int primary key, body text, mood public.kept_mood)",
         "create function public.kept_numbers() returns int language sql as 'select 1'"});
  struct Case {
    std::initializer_list<std::string_view> statements;
    Source next;
  };
  // The cases build on one another and have to keep their order: author is added first, later
  // renamed to writer, and the index then uses the new name.
  for (const auto& c : std::initializer_list<Case>{
           {{"alter table public.kept_notes add column author text"}, Source::catalog},
           {{"alter table public.kept_notes alter column body type varchar(200)"}, Source::catalog},
           {{"alter table public.kept_notes alter column body set default 'none'"}, Source::catalog},
           {{"alter table public.kept_notes rename column author to writer"}, Source::catalog},
           {{"create unique index on public.kept_notes (writer)"}, Source::catalog},
           // The column's type prints under its new name; no column row changes.
           {{"alter type public.kept_mood rename to kept_feeling"}, Source::catalog},
           // Same name and arguments, now returning a set.
           {{"drop function public.kept_numbers()",
             "create function public.kept_numbers() returns setof int language sql as 'select 1 union select "
             "2'"},
            Source::catalog},
           {{"create table public.kept_by_hand (id int)"}, Source::catalog},
           {{"drop table public.kept_by_hand"}, Source::catalog},
           // What the table API does not learn, and changes that never committed, keep the file.
           {{"insert into public.kept_notes (id, body) values (1, 'a row')"}, Source::kept},
           {{"create trigger kept_notes_capture after update on public.kept_notes for each row "
             "execute function realtime.capture_change()"},
            Source::kept},
           {{"grant select on public.kept_notes to anon"}, Source::kept},
           {{"comment on table public.kept_notes is 'notes'"}, Source::kept},
           {{"do $$ begin alter table public.kept_notes add column lost int; raise exception 'undo'; "
             "exception when raise_exception then null; end $$"},
            Source::kept},
       }) {
    const auto label = *c.statements.begin();
    (void)start();
    // The start just before has left a file that matches the catalog, so where the next start
    // reads from depends on these statements alone.
    owner(c.statements);
    const auto next = start();
    EXPECT_EQ(next.source, c.next) << label;
    // Checked for kept results as well, since the source alone would not reveal a file that had
    // gone stale.
    EXPECT_EQ(next.schema, fresh()) << label;
  }
}

TEST_F(SchemaStart, AStampTriggerSwitchedOffAndOnAgainInvalidatesTheKeptSchema) {
  // While the trigger is off, changes leave no new stamp; the file kept before must not serve
  // once it is back.
  (void)start();
  owner({"alter event trigger reelmark_catalog_restamp disable"});
  // No table has changed yet; the trigger being off is enough for the kept file to be passed over.
  const auto without = start();
  EXPECT_EQ(without.source, Source::catalog);
  owner({"create table public.kept_notes (id int primary key)"});
  owner({"alter event trigger reelmark_catalog_restamp enable always"});
  // kept_notes was created while the trigger was off, so a file from before that would lack it.
  // The further start below shows that the file is used again once the trigger is back.
  const auto back = start();
  EXPECT_EQ(back.source, Source::catalog);
  EXPECT_NE(back.schema.relation("kept_notes"), nullptr);
  EXPECT_EQ(start().source, Source::kept);
}

TEST_F(SchemaStart, ADamagedFileIsIgnoredReadAgainAndReplaced) {
  (void)start();
  const auto good = files::read_whole(file_);
  ASSERT_TRUE(good);
  // Finds where the JSON document begins after the header, so that the damage below can be aimed
  // at one or the other.
  const auto body = good->find("{\"relations\"");
  ASSERT_NE(body, std::string::npos);
  struct Case {
    std::string_view name;
    std::string content;
  };
  std::string flipped = *good;
  // Flipping one bit leaves the length as it was, so a check of the size alone would not notice.
  flipped[body + 40] ^= 0x01;
  // The last case passes its length of 6, as a string made from the bare literal would end at the
  // leading zero byte and repeat the empty case.
  for (const auto& c :
       std::vector<Case>{{"empty", ""},
                         {"cut inside the header", good->substr(0, 30)},
                         {"cut inside the document", good->substr(0, body + good->size() / 2)},
                         {"one byte changed", flipped},
                         {"another format", "something else\n" + good->substr(good->find('\n') + 1)},
                         {"not text", std::string("\0\x01\x02\n\n\n", 6)}}) {
    // The temporary stream is closed at the end of this statement, so the content is in the file
    // before the next start reads it.
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << c.content;
    const auto read = start();
    EXPECT_EQ(read.source, Source::catalog) << c.name;
    EXPECT_EQ(read.schema, fresh()) << c.name;
    // A second start served from the file shows that the first one replaced the damaged content.
    EXPECT_EQ(start().source, Source::kept) << c.name;
  }
}

}  // namespace
}  // namespace reelmark::backend::rest
