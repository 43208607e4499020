/*
 * Covers the update path from version comparison and manifest reading to a full install against a
 * local ReleaseServer. The fixture publishes a signed 0.3.0 and a fake installed program, and its
 * tests call check and then download_and_install on the same Updater, because the install uses
 * what the check found. Failures are provoked by republishing the manifest or by pointing an
 * Updater at another address or path. The last test covers the environment variables that can
 * replace the release server in an automated run.
 */
#include "plugins/updater/updater.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <initializer_list>

#include "plugins/updater/test_override.hpp"

#include <map>

#include "plugins/updater/minisign_fixture.hpp"
#include "plugins/updater/release_server.hpp"
#include "support/temp_dir.hpp"

namespace reelmark::shell::plugins::updater {
namespace {

using nlohmann::json;
using shell::testing::read_file;
using shell::testing::TempDir;
using shell::testing::write_file;
using testing::MinisignKey;
using testing::ReleaseServer;
using namespace std::chrono_literals;

// value() throws on text that is no version, so a typing error in a test fails loudly.
context::SemVer version(std::string_view text) { return context::SemVer::parse(text).value(); }

TEST(ReleaseOrder, FollowsSemanticVersionPrecedence) {
  struct Case {
    std::string_view a;
    std::string_view b;
    std::strong_ordering order;
  };
  // Numbers compare as numbers, so 0.10.0 is above 0.9.9 and rc.11 above rc.2. A pre-release is
  // below its release, a longer pre-release above its own beginning, and a word above a number.
  // Build metadata does not count.
  for (const auto& c :
       std::initializer_list<Case>{{"0.2.7", "0.2.7", std::strong_ordering::equal},
                                   {"0.2.8", "0.2.7", std::strong_ordering::greater},
                                   {"0.10.0", "0.9.9", std::strong_ordering::greater},
                                   {"1.0.0-rc.1", "1.0.0", std::strong_ordering::less},
                                   {"1.0.0-alpha", "1.0.0-alpha.1", std::strong_ordering::less},
                                   {"1.0.0-alpha.beta", "1.0.0-alpha.1", std::strong_ordering::greater},
                                   {"1.0.0-rc.11", "1.0.0-rc.2", std::strong_ordering::greater},
                                   {"1.0.0+build.2", "1.0.0+build.1", std::strong_ordering::equal}}) {
    EXPECT_EQ(compare_versions(version(c.a), version(c.b)), c.order) << c.a << " vs " << c.b;
  }
}

TEST(ReleaseManifest, ReadsThisTargetsPackageOrTheTopLevelOne) {
  // Two targets are listed so that picking the wrong one would show in the url. The version's
  // leading "v" is accepted and gone from the output below.
  const json platforms = {{"version", "v0.3.0"},
                          {"notes", "Fixes"},
                          {"pub_date", "2026-12-01T10:00:00Z"},
                          {"platforms",
                           {{"windows-x86_64", {{"url", "https://w"}, {"signature", "sw"}}},
                            {"linux-x86_64", {{"url", "https://l"}, {"signature", "sl"}}}}}};
  const auto release = read_release(platforms.dump(), "linux-x86_64");
  ASSERT_TRUE(release) << release.error();
  EXPECT_EQ(release->url, "https://l");
  // The output uses other names than the manifest: notes becomes body and pub_date becomes date.
  EXPECT_EQ(update_json(*release, version("0.2.7")), json({{"version", "0.3.0"},
                                                           {"currentVersion", "0.2.7"},
                                                           {"date", "2026-12-01T10:00:00Z"},
                                                           {"body", "Fixes"}}));
  // With no `platforms`, the url and signature at the top level are used for the target.
  const auto top = read_release(
      json({{"version", "0.3.0"}, {"url", "https://t"}, {"signature", "st"}}).dump(), "linux-x86_64");
  ASSERT_TRUE(top);
  EXPECT_EQ(top->url, "https://t");
  // json() is null, which is what a manifest without pub_date gives.
  EXPECT_EQ(update_json(*top, version("0.2.7"))["date"], json());

  struct Case {
    std::string manifest;
    std::string error;
  };
  // The fourth manifest is well formed but lists only a Windows package, so the error names the
  // wanted target.
  for (const auto& c : std::initializer_list<Case>{
           {"[1]", "the release manifest is not a JSON object"},
           {"{\"url\":\"u\"}", "the release manifest has no text `version`"},
           {"{\"version\":\"three\",\"url\":\"u\",\"signature\":\"s\"}",
            "the release manifest's version is invalid"},
           {json({{"version", "0.3.0"},
                  {"platforms", {{"windows-x86_64", {{"url", "u"}, {"signature", "s"}}}}}})
                .dump(),
            "the release manifest has no package for linux-x86_64"},
           {"{\"version\":\"0.3.0\",\"url\":\"u\"}", "the release manifest has no text `signature`"}}) {
    const auto read = read_release(c.manifest, "linux-x86_64");
    ASSERT_FALSE(read) << c.manifest;
    EXPECT_TRUE(read.error().starts_with(c.error)) << read.error();
  }
}

TEST(UpdaterSettingsRead, NeedsAnEndpointAndAKey) {
  // A null pointer is accepted as input and gives no settings.
  EXPECT_FALSE(read_settings(nullptr));
  const json no_endpoint = {{"pubkey", "k"}};
  const json no_key = {{"endpoints", {"https://x"}}};
  EXPECT_FALSE(read_settings(&no_endpoint));
  EXPECT_FALSE(read_settings(&no_key));
  const json good = {{"endpoints", {"https://x/desktop/latest.json"}}, {"pubkey", "k"}};
  // The endpoint is taken from the list in the configuration.
  EXPECT_EQ(read_settings(&good)->endpoint, "https://x/desktop/latest.json");
}

// A release server with version 0.3.0 of a fake program, signed by the maker's key, and a copy
// of the running program to install into.
class UpdaterAgainstAServer : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the server already has its port when publish
  // puts its address into the manifest.
  UpdaterAgainstAServer() {
    write_file(program(), "old program");
    ::chmod(program().c_str(), 0755);
    // The signature covers the same package_ that is served on the next line; the tests that need
    // a mismatch publish another signature.
    publish("0.3.0", key_.sign(package_));
    server_.put("/packages/reelmark-0.3.0", package_);
  }

  // Replaces the manifest under the same path. The package stays as it is, so a test can pair it
  // with any signature. Using target_name() as the key makes the manifest match the machine that
  // runs the test.
  void publish(const std::string& version_text, const std::string& signature) {
    server_.put("/desktop/latest.json",
                json({{"version", version_text},
                      {"notes", "New"},
                      {"pub_date", "2026-12-10T08:00:00Z"},
                      {"platforms",
                       {{std::string(target_name()),
                         {{"url", server_.url("/packages/reelmark-0.3.0")}, {"signature", signature}}}}}})
                    .dump());
  }
  [[nodiscard]] std::filesystem::path program() const { return temp_.path() / "reelmark"; }
  // The default 0.2.7 is older than the published 0.3.0, so an update is found unless a test
  // passes another version.
  [[nodiscard]] Updater updater(const std::string& current = "0.2.7") const {
    return Updater({.endpoint = server_.url("/desktop/latest.json"), .public_key = key_.public_key_file()},
                   version(current), program());
  }

  TempDir temp_;
  MinisignKey key_;
  ReleaseServer server_;
  // 200,011 bytes, much more than a few words of text, so that the progress events have a real
  // amount to add up to.
  std::string package_ = std::string(200'000, 'n') + "new program";
};

TEST_F(UpdaterAgainstAServer, ChecksDownloadsWithEventsAndInstalls) {
  // this-> is needed because the local variable hides the fixture's method of the same name.
  Updater updater = this->updater();
  const auto found = updater.check(5s);
  ASSERT_TRUE(found) << found.error();
  // Two layers: the outer result tells whether the check worked, the inner one whether a newer
  // version exists.
  ASSERT_TRUE(found->has_value());
  EXPECT_EQ((*found)->version.to_string(), "0.3.0");

  std::vector<json> events;
  const auto installed =
      updater.download_and_install([&](json event) { events.push_back(std::move(event)); });
  ASSERT_TRUE(installed) << installed.error();
  // At least Started, one Progress and Finished. Stopping here on fewer keeps front() and back()
  // from being called on an empty list.
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events.front(), json({{"event", "Started"}, {"data", {{"contentLength", package_.size()}}}}));
  EXPECT_EQ(events.back(), json({{"event", "Finished"}}));
  std::size_t received = 0;
  // Skips the first and the last event; with three events only index 1 is looked at.
  for (std::size_t i = 1; i + 1 < events.size(); ++i) {
    EXPECT_EQ(events[i]["event"], "Progress");
    received += events[i]["data"]["chunkLength"].get<std::size_t>();
  }
  // The number of chunks is left open, but their lengths must add up to the whole package.
  EXPECT_EQ(received, package_.size());
  EXPECT_EQ(read_file(program()), package_);
  struct stat info {};
  ASSERT_EQ(::stat(program().c_str(), &info), 0);
  // The mask drops the file type bits. The new program must keep the 0755 set on the old one, or
  // it could no longer be started.
  EXPECT_EQ(info.st_mode & 0777, 0755u);
}

TEST_F(UpdaterAgainstAServer, TheSameOrAnOlderVersionIsNoUpdate) {
  // An equal version, a higher patch and a higher major version. The check itself succeeds with an
  // empty result, and as it leaves nothing to install, the download is refused with an error.
  for (const char* current : {"0.3.0", "0.3.1", "1.0.0"}) {
    Updater updater = this->updater(current);
    const auto found = updater.check(5s);
    ASSERT_TRUE(found) << found.error();
    EXPECT_FALSE(found->has_value()) << current;
    EXPECT_EQ(updater.download_and_install([](json) {}).error(),
              "no update to install: check for an update first");
  }
}

TEST_F(UpdaterAgainstAServer, ABadSignatureInstallsNothing) {
  const MinisignKey other;
  // A signature by a foreign key, one by the right key over other content, and a text far too
  // short to be a signature file.
  for (const std::string& signature :
       {other.sign(package_), key_.sign(package_ + "x"), std::string("bm9wZQ==")}) {
    publish("0.3.0", signature);
    Updater updater = this->updater();
    // The check passes despite the bad signature, which is only reported once the install is asked
    // for.
    ASSERT_TRUE(updater.check(5s));
    const auto installed = updater.download_and_install([](json) {});
    ASSERT_FALSE(installed);
    EXPECT_TRUE(installed.error().starts_with("cannot verify the update: ")) << installed.error();
    // The program on disk is unchanged, so verification has to come before the replacement.
    EXPECT_EQ(read_file(program()), "old program");
  }
}

TEST_F(UpdaterAgainstAServer, UnreachableManifestsAndUninstallablePlacesAreClearErrors) {
  // The server knows no such path and answers 404; the message gives the status and the full
  // address.
  Updater missing({.endpoint = server_.url("/nothing/latest.json"), .public_key = key_.public_key_file()},
                  version("0.2.7"), program());
  EXPECT_EQ(missing.check(5s).error(),
            "the release server answered 404 for " + server_.url("/nothing/latest.json"));
  Updater plain(
      {.endpoint = "http://releases.example/desktop/latest.json", .public_key = key_.public_key_file()},
      version("0.2.7"), program());
  EXPECT_TRUE(plain.check(5s).error().starts_with("refusing the address http://releases.example/"));
  // The address is allowed, but nothing is expected to listen on port 1, so this is a network
  // error and not a refusal.
  Updater closed({.endpoint = "http://127.0.0.1:1/desktop/latest.json", .public_key = key_.public_key_file()},
                 version("0.2.7"), program());
  EXPECT_TRUE(closed.check(5s).error().starts_with("network error fetching http://127.0.0.1:1/"))
      << closed.check(5s).error();

  // The folder "gone" does not exist. The check still succeeds, and the install fails at the
  // temporary file, which is created beside the program.
  Updater elsewhere({.endpoint = server_.url("/desktop/latest.json"), .public_key = key_.public_key_file()},
                    version("0.2.7"), temp_.path() / "gone" / "reelmark");
  ASSERT_TRUE(elsewhere.check(5s));
  const auto installed = elsewhere.download_and_install([](json) {});
  ASSERT_FALSE(installed);
  EXPECT_TRUE(
      installed.error().starts_with("cannot install the update: cannot create a temporary file beside"))
      << installed.error();
}

TEST(TestReleaseServer, OnlyAnAutomatedRunTakesALoopbackServerWithItsKey) {
  const UpdaterSettings shipped{.endpoint = "https://releases.reelmark.app/desktop/latest.json",
                                .public_key = "shipped"};
  const std::string local = "http://127.0.0.1:4321/desktop/latest.json";
  struct Case {
    std::string_view name;
    bool automation;
    std::map<std::string, std::string> environment;
    std::string endpoint;  // empty: an error is expected
    OverrideUse use;
  };
  // A complete override: the server and the key that goes with it.
  const std::map<std::string, std::string> both{{kTestEndpointVariable, local},
                                                {kTestPublicKeyVariable, "test key"}};
  for (const auto& c : std::initializer_list<Case>{
           {"nothing set", true, {}, shipped.endpoint, OverrideUse::None},
           {"an automated run", true, both, local, OverrideUse::Applied},
           {"an ordinary launch", false, both, shipped.endpoint, OverrideUse::IgnoredWithoutAutomation},
           {"an ordinary launch with half of it",
            false,
            {{kTestPublicKeyVariable, "k"}},
            shipped.endpoint,
            OverrideUse::IgnoredWithoutAutomation},
           {"a key without a server", true, {{kTestPublicKeyVariable, "k"}}, "", OverrideUse::None},
           {"a server without a key", true, {{kTestEndpointVariable, local}}, "", OverrideUse::None},
           {"a remote server",
            true,
            {{kTestEndpointVariable, "https://evil.example/latest.json"}, {kTestPublicKeyVariable, "k"}},
            "",
            OverrideUse::None},
           {"a host named like loopback",
            true,
            {{kTestEndpointVariable, "http://127.0.0.1.evil.example/latest.json"},
             {kTestPublicKeyVariable, "k"}},
            "",
            OverrideUse::None}}) {
    // The lookup is passed in, so the test leaves the real environment alone. It returns null for
    // an unset name, as getenv does; the other pointers stay valid as long as the case's map.
    const auto run = settings_for_run(shipped, c.automation, [&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found != c.environment.end() ? found->second.c_str() : nullptr;
    });
    // In the error cases the use column is a filler and is not compared.
    if (c.endpoint.empty()) {
      EXPECT_FALSE(run) << c.name;
      continue;
    }
    ASSERT_TRUE(run) << c.name << ": " << run.error();
    EXPECT_EQ(run->settings.endpoint, c.endpoint) << c.name;
    // The key must change together with the endpoint: the test key when the override applies,
    // otherwise the shipped one.
    EXPECT_EQ(run->settings.public_key, c.use == OverrideUse::Applied ? "test key" : shipped.public_key)
        << c.name;
    EXPECT_EQ(run->override_use, c.use) << c.name;
  }
}

}  // namespace
}  // namespace reelmark::shell::plugins::updater
