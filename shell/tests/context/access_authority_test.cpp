/*
 * Tests the access decisions of the shipped application and the tables behind them. The first
 * tests ask check_command whether a command from a given window and page is granted. The next ones
 * pin the size and content of the tables that it reads, and the last ones test the URL patterns by
 * which a remote page is matched. The access tests share one read-only object through shipped(),
 * so a change to the shipped permissions can show up both as a changed count and as a changed
 * decision.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "context/access_authority.hpp"

namespace reelmark::shell::context {
namespace {

// Built on the first call and kept until the program ends, so references and pointers into it stay
// valid from one call to the next.
const AccessAuthority& shipped() {
  static const AccessAuthority authority = shipped_access_authority();
  return authority;
}

TEST(AccessCheck, CommandWindowAndPageDecide) {
  struct Case {
    std::string_view command;
    std::string_view window;
    std::string_view url;
    // A check returns the list of matching grants, so the number says more than yes or no: several
    // permissions can open the same command, as with the five for read_file.
    std::size_t grants;  // 0: refused
  };
  for (const auto& c : std::initializer_list<Case>{
           {"plugin:window|set_title", "main", "http://localhost:17421/projects/abc?tab=2#top", 1},
           {"plugin:window|set_title", "main", "http://localhost:17421", 1},
           {"plugin:window|set_title", "main", "http://user:pw@localhost:17421/x", 1},
           {"plugin:window|set_title", "main", "http://LOCALHOST:17421/", 1},
           {"plugin:window|set_title", "main", "http://localhost:17422/", 0},
           {"plugin:window|set_title", "main", "https://localhost:17421/", 0},
           {"plugin:window|set_title", "main", "http://127.0.0.1:17421/", 0},
           {"plugin:window|set_title", "main", "http://localhost/", 0},
           {"plugin:window|set_title", "main", "http://localhost.evil.com:17421/", 0},
           {"plugin:window|set_title", "main", "", 0},
           {"plugin:window|set_title", "Main", "http://localhost:17421/", 0},
           {"plugin:window|set_title", "main2", "http://localhost:17421/", 0},
           {"plugin:window|maximize", "main", "http://localhost:17421/", 0},
           {"plugin:shell|execute", "main", "http://localhost:17421/", 0},
           {"plugin:fs|size", "main", "http://localhost:17421/", 0},
           {"plugin:fs|read_file", "main", "http://localhost:17421/", 5},
           {"plugin:fs|mkdir", "main", "http://localhost:17421/", 3},
           {"plugin:fs|rename", "main", "http://localhost:17421/", 2},
           {"plugin:fs|exists", "main", "http://localhost:17421/", 4},
           {"show_app_menu", "main", "http://localhost:17421/", 1},
           {"Show_App_Menu", "main", "http://localhost:17421/", 0},
           {"show_app_menu", "other", "http://localhost:17421/", 0},
       }) {
    const auto grants =
        check_command(shipped(), c.command, c.window, c.window, RemoteOrigin{std::string(c.url)});
    EXPECT_EQ(grants.size(), c.grants) << c.command << " from " << c.window << " at " << c.url;
    // A remote page may only be served by grants bound to an origin pattern. A local grant in this
    // list would mean that the two kinds of page are no longer kept apart.
    for (const auto& grant : grants) EXPECT_TRUE(std::holds_alternative<OriginPattern>(grant.context));
  }
}

// The command gets five grants here as it does from the remote page, but these carry LocalContext.
// The window still counts: a local page in another window gets nothing.
TEST(AccessCheck, LocalPagesGetTheLocalGrants) {
  const auto grants = check_command(shipped(), "plugin:fs|read_file", "main", "main", LocalOrigin{});
  // The size comes first because the loop below would pass without a single check on an empty
  // list.
  ASSERT_EQ(grants.size(), 5u);
  for (const auto& grant : grants) EXPECT_TRUE(std::holds_alternative<LocalContext>(grant.context));
  EXPECT_EQ(check_command(shipped(), "show_app_menu", "main", "main", LocalOrigin{}).size(), 1u);
  EXPECT_TRUE(check_command(shipped(), "show_app_menu", "other", "other", LocalOrigin{}).empty());
}

TEST(AccessTables, HoldTheShippedCounts) {
  const AccessAuthority& a = shipped();
  EXPECT_EQ(a.allowed.size(), 157u);
  std::size_t grants = 0;
  // One command name maps to a list of grants, so the 157 names and the 432 grants are counted
  // separately.
  for (const auto& [name, list] : a.allowed) grants += list.size();
  EXPECT_EQ(grants, 432u);
  EXPECT_TRUE(a.denied.empty());
  EXPECT_TRUE(a.scopes_by_id.empty());
  EXPECT_TRUE(a.has_app_group);

  // Stops the test on a wrong count, since begin() and rbegin() below must not be read on an empty
  // map. The map is sorted by name, so these two fix its first and last group.
  ASSERT_EQ(a.manifests.size(), 20u);
  EXPECT_EQ(a.manifests.begin()->first, "__app-acl__");
  EXPECT_EQ(a.manifests.rbegin()->first, "window-state");
  std::size_t entries = 0, sets = 0, defaults = 0;
  for (const auto& [group, manifest] : a.manifests) {
    entries += manifest.permissions.size();
    sets += manifest.permission_sets.size();
    defaults += manifest.default_permission ? 1 : 0;
    for (const auto& [id, entry] : manifest.permissions) {
      // Entries are looked up by key, so the key and the identifier inside the entry have to
      // agree.
      EXPECT_EQ(id, entry.identifier);
      EXPECT_FALSE(entry.scope_deny);
    }
  }
  EXPECT_EQ(entries, 546u);
  EXPECT_EQ(sets, 151u);
  // One group of the 20 has no default permission; it is __app-acl__, as checked further down.
  EXPECT_EQ(defaults, 19u);

  const auto& app = a.manifests.at("core:app").permissions;
  EXPECT_EQ(app.begin()->first, "allow-app-hide");
  EXPECT_EQ(app.rbegin()->first, "deny-version");
  EXPECT_EQ(a.manifests.at("core:window").permissions.size(), 156u);
  EXPECT_EQ(a.manifests.at("core:menu").permissions.at("allow-set-as-windows-menu-for-nsapp").commands_allow,
            std::vector<std::string>{"set_as_windows_menu_for_nsapp"});
  EXPECT_EQ(a.manifests.at("core").default_permission->permissions.front(), "core:path:default");
  EXPECT_FALSE(a.manifests.at("__app-acl__").default_permission);

  const auto& fs = a.manifests.at("fs");
  EXPECT_EQ(fs.permissions.size(), 136u);
  EXPECT_EQ(fs.permissions.at("scope-app-index").scope_allow->size(), 5u);
  EXPECT_EQ(fs.permissions.at("scope-app-recursive").scope_allow->size(), 10u);
  EXPECT_EQ(fs.permissions.at("scope-appdata").scope_allow->at(1)["path"], "$APPDATA/*");
  // One permission can open several commands, which is why the next test searches commands_allow
  // instead of comparing it with a single name.
  EXPECT_EQ(fs.permissions.at("allow-write-file").commands_allow,
            (std::vector<std::string>{"write_file", "open", "write"}));
}

TEST(AccessTables, AllowedCommandsAgreeWithTheManifests) {
  // Every granted plugin command has an allow- entry in its group's manifest.
  for (const auto& [name, grants] : shipped().allowed) {
    std::string group = "__app-acl__";
    std::string command = name;
    if (name.starts_with("plugin:")) {
      const auto bar = name.find('|');
      // The prefix "plugin:" has 7 characters. In plugin:window|set_title the bar is at 13, so the
      // group is the 6 characters "window" and the command is "set_title".
      group = name.substr(7, bar - 7);
      command = name.substr(bar + 1);
      // Command names leave out the "core:" that some manifest keys carry: fs is found under its
      // own name, while the manifest for window commands is core:window.
      if (!shipped().manifests.contains(group)) group = "core:" + group;
    }
    std::string id = "allow-" + command;
    // Identifiers have hyphens where commands have underscores: set_title is looked up as
    // allow-set-title. The command itself keeps its underscore for the search in commands_allow.
    std::ranges::replace(id, '_', '-');
    const auto& manifest = shipped().manifests.at(group);
    ASSERT_TRUE(manifest.permissions.contains(id)) << name;
    EXPECT_NE(std::ranges::find(manifest.permissions.at(id).commands_allow, command),
              manifest.permissions.at(id).commands_allow.end())
        << name;
  }
}

TEST(AccessTables, GlobalFsScopeGrantsOnlyTheApplicationFolders) {
  const AccessScope* fs = shipped().global_scope("fs");
  ASSERT_NE(fs, nullptr);
  std::vector<std::string> paths;
  for (const auto& entry : fs->allow) paths.push_back(entry["path"]);
  EXPECT_EQ(paths, (std::vector<std::string>{"$APPCONFIG", "$APPCONFIG/**", "$APPDATA", "$APPDATA/**",
                                             "$APPLOCALDATA", "$APPLOCALDATA/**", "$APPCACHE", "$APPCACHE/**",
                                             "$APPLOG", "$APPLOG/**"}));
  EXPECT_TRUE(fs->deny.empty());
  // A group without a global scope gives a null pointer and not an empty scope, so callers have to
  // test for it.
  EXPECT_EQ(shipped().global_scope("__app-acl__"), nullptr);
  EXPECT_EQ(shipped().global_scope("dialog"), nullptr);
}

TEST(UrlPattern, ComponentsAndWildcards) {
  struct Case {
    std::string_view pattern;
    std::string_view url;
    bool matches;
  };
  // A pattern without a path, or with just a slash, accepts any path. Port 80 is the default for
  // http, so naming it matches a URL that has no port, while a pattern without a port refuses
  // 8080. The wildcard in *.example.com needs something before the dot, so the bare domain fails.
  // A URL that cannot be parsed is simply no match.
  for (const auto& c : std::initializer_list<Case>{
           {"http://localhost:17421", "http://localhost:17421/", true},
           {"http://localhost:17421", "http://localhost:017421/a/b?c#d", true},
           {"http://localhost:17421/", "http://localhost:17421/deep/path", true},
           {"http://localhost:17421/app/*", "http://localhost:17421/app/x", true},
           {"http://localhost:17421/app/*", "http://localhost:17421/other", false},
           {"http://localhost:80", "http://localhost/", true},
           {"http://localhost", "http://localhost:8080/", false},
           {"http://*.example.com", "http://a.example.com/", true},
           {"http://*.example.com", "http://example.com/", false},
           {"http://localhost:17421", "not a url", false},
           {"http://localhost:17421", "http://localhost:17421x/", false},
       }) {
    const auto pattern = UrlPattern::compile(c.pattern);
    ASSERT_TRUE(pattern) << c.pattern << ": " << pattern.error();
    EXPECT_EQ(pattern->matches(c.url), c.matches) << c.pattern << " vs " << c.url;
  }
  // Pattern syntax outside the supported part must be an error at compile time; taken as plain
  // text it would give a pattern that matches something other than what was written.
  for (std::string_view unsupported : {"http://:host", "http://localhost/(a|b)", "http://{a}.com"}) {
    EXPECT_FALSE(UrlPattern::compile(unsupported)) << unsupported;
  }
}

TEST(UrlPattern, CompiledComponentsOfTheGrantOrigin) {
  const auto pattern = UrlPattern::compile("http://localhost:17421");
  ASSERT_TRUE(pattern);
  // Parts that the text leaves out become *, so only scheme, host and port are fixed.
  EXPECT_EQ(pattern->components(), (UrlComponents{"http", "*", "*", "localhost", "17421", "*", "*", "*"}));
}

}  // namespace
}  // namespace reelmark::shell::context
