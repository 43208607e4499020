// The shipped access-control tables, built by straight-line construction from the command lists
// below: no file is read at start-up. Permission identifiers follow one scheme: "allow-" or
// "deny-" and the command name with underscores turned into hyphens.
#include <algorithm>
#include <span>
#include <utility>

#include "context/access_authority.hpp"
#include "platform/panic.hpp"

namespace reelmark::shell::context {
namespace {

using Names = std::span<const std::string_view>;

// Origin of the remote half of every grant pair. allowed() compiles it once and raises a panic if
// UrlPattern rejects the text, so an edit here takes effect, or fails, when the authority is
// built.
constexpr std::string_view local_origin = "http://localhost:17421";
// The only window label that allowed() writes into its grants; a window under another label is
// named in none of them.
constexpr std::string_view main_label = "main";

// Copies the prefix as it stands and converts the command only: "allow-" and "set_icon" give
// "allow-set-icon". The prefix must therefore bring its own trailing hyphen.
std::string permission_name(std::string_view prefix, std::string_view command) {
  std::string name(prefix);
  for (const char c : command) name += c == '_' ? '-' : c;
  return name;
}

// Copies the views into owned strings in the same order, since the permission structures hold
// std::string while the lists in this file are views of literals.
std::vector<std::string> strings(Names names) { return {names.begin(), names.end()}; }

// Keeps the order of the given identifiers. An identifier may name an entry, a set or, as in
// "core", the default of another group.
PermissionSet default_set(std::vector<std::string> permissions) {
  return PermissionSet{.identifier = "default", .description = "", .permissions = std::move(permissions)};
}

// Leaving out scope_allow stores "no scope" (nullopt), which is distinct from an empty list. Only
// the folder scopes in fs_manifest() pass a list; scope_deny stays unset for every entry built
// here.
PermissionEntry entry(std::string id, std::vector<std::string> allow, std::vector<std::string> deny,
                      std::optional<std::vector<nlohmann::json>> scope_allow = std::nullopt) {
  return PermissionEntry{.identifier = std::move(id),
                         .commands_allow = std::move(allow),
                         .commands_deny = std::move(deny),
                         .scope_allow = std::move(scope_allow),
                         .scope_deny = std::nullopt};
}

// An allow-/deny- pair per command.
void add_pairs(PermissionManifest& manifest, Names commands) {
  // Each command gives two entries keyed by their own identifier: "emit_to" yields "allow-emit-to"
  // with the command in commands_allow and "deny-emit-to" with it in commands_deny. Because
  // insert_or_assign replaces what is there, a repeated command is harmless, but a call made after
  // an entry was customised would reset it. That is why fs_manifest() calls this first.
  for (const auto command : commands) {
    const std::string allow = permission_name("allow-", command);
    const std::string deny = permission_name("deny-", command);
    manifest.permissions.insert_or_assign(allow, entry(allow, {std::string(command)}, {}));
    manifest.permissions.insert_or_assign(deny, entry(deny, {}, {std::string(command)}));
  }
}

// The result follows the order of the list, not the alphabet. This is why several groups have a
// separate defaults list with the same commands as the commands list but in another order.
std::vector<std::string> allow_names(Names commands) {
  std::vector<std::string> out;
  for (const auto command : commands) out.push_back(permission_name("allow-", command));
  return out;
}

// A group whose entries are exactly one pair per command.
PermissionManifest paired_group(Names commands, std::optional<std::vector<std::string>> defaults) {
  // With nullopt the group gets no default permission at all, which differs from a default that
  // lists nothing. Each default name needs its command in the commands list too, because only
  // add_pairs creates the entry that the name refers to.
  PermissionManifest manifest;
  add_pairs(manifest, commands);
  if (defaults) manifest.default_permission = default_set(std::move(*defaults));
  return manifest;
}

// The full list decides which pairs exist in the "core:app" manifest. It grants nothing by itself:
// allowed() goes through app_defaults, so app_hide, for example, has an allow and a deny entry but
// no grant.
constexpr std::string_view app_commands[] = {"app_hide",
                                             "app_show",
                                             "bundle_type",
                                             "default_window_icon",
                                             "fetch_data_store_identifiers",
                                             "identifier",
                                             "name",
                                             "register_listener",
                                             "remove_data_store",
                                             "remove_listener",
                                             "set_app_theme",
                                             "set_dock_visibility",
                                             "supports_multiple_windows",
                                             "toolkit_version",
                                             "version"};
// Used twice: as the default set of "core:app" and as the list of app commands that allowed()
// grants. Adding a name here widens both.
constexpr std::string_view app_defaults[] = {"version",         "name",
                                             "toolkit_version", "identifier",
                                             "bundle_type",     "register_listener",
                                             "remove_listener", "supports_multiple_windows"};
constexpr std::string_view event_commands[] = {"emit", "emit_to", "listen", "unlisten"};
// The same four commands as event_commands, in the order that the default set is to list them.
// allowed() uses event_commands, so a command added to one list has to be added to the other to
// stay both default and granted.
constexpr std::string_view event_defaults[] = {"listen", "unlisten", "emit", "emit_to"};
constexpr std::string_view image_commands[] = {"from_bytes", "from_path", "new", "rgba", "size"};
constexpr std::string_view image_defaults[] = {"new", "from_bytes", "from_path", "rgba", "size"};
// One list for three purposes: the pairs, the default set and the grants of the menu group. A new
// menu command is therefore granted to the main window as soon as it is added here. The tray,
// resources, log, notification, process and window-state lists are used in the same way.
constexpr std::string_view menu_commands[] = {"append",
                                              "create_default",
                                              "get",
                                              "insert",
                                              "is_checked",
                                              "is_enabled",
                                              "items",
                                              "new",
                                              "popup",
                                              "prepend",
                                              "remove",
                                              "remove_at",
                                              "set_accelerator",
                                              "set_as_app_menu",
                                              "set_as_help_menu_for_nsapp",
                                              "set_as_window_menu",
                                              "set_as_windows_menu_for_nsapp",
                                              "set_checked",
                                              "set_enabled",
                                              "set_icon",
                                              "set_text",
                                              "text"};
constexpr std::string_view path_commands[] = {"basename", "dirname",   "extname", "is_absolute",
                                              "join",     "normalize", "resolve", "resolve_directory"};
// Only the order differs from path_commands. Pairs and grants come from path_commands, the default
// set from this list.
constexpr std::string_view path_defaults[] = {"resolve_directory", "resolve", "normalize", "join",
                                              "dirname",           "extname", "basename",  "is_absolute"};
constexpr std::string_view resources_commands[] = {"close"};
constexpr std::string_view tray_commands[] = {"get_by_id",
                                              "new",
                                              "remove_by_id",
                                              "set_icon",
                                              "set_icon_as_template",
                                              "set_icon_with_as_template",
                                              "set_menu",
                                              "set_show_menu_on_left_click",
                                              "set_temp_dir_path",
                                              "set_title",
                                              "set_tooltip",
                                              "set_visible"};
// Only the four commands repeated in webview_defaults are granted. The others, such as
// create_webview or clear_all_browsing_data, just get their allow and deny entries.
constexpr std::string_view webview_commands[] = {"clear_all_browsing_data",
                                                 "create_webview",
                                                 "create_webview_window",
                                                 "get_all_webviews",
                                                 "internal_toggle_devtools",
                                                 "print",
                                                 "reparent",
                                                 "set_webview_auto_resize",
                                                 "set_webview_background_color",
                                                 "set_webview_focus",
                                                 "set_webview_position",
                                                 "set_webview_size",
                                                 "set_webview_zoom",
                                                 "webview_close",
                                                 "webview_hide",
                                                 "webview_position",
                                                 "webview_show",
                                                 "webview_size"};
// Both the default set of "core:webview" and the grants in allowed() come from this list.
constexpr std::string_view webview_defaults[] = {"get_all_webviews", "webview_position", "webview_size",
                                                 "internal_toggle_devtools"};
// The 27 commands that only read window state, then internal_toggle_maximize.
constexpr std::string_view window_defaults[] = {"get_all_windows",
                                                "scale_factor",
                                                "inner_position",
                                                "outer_position",
                                                "inner_size",
                                                "outer_size",
                                                "is_fullscreen",
                                                "is_minimized",
                                                "is_maximized",
                                                "is_focused",
                                                "is_decorated",
                                                "is_resizable",
                                                "is_maximizable",
                                                "is_minimizable",
                                                "is_closable",
                                                "is_visible",
                                                "is_enabled",
                                                "is_always_on_top",
                                                "title",
                                                "current_monitor",
                                                "primary_monitor",
                                                "available_monitors",
                                                "monitor_from_point",
                                                "cursor_position",
                                                "theme",
                                                "activity_name",
                                                "scene_identifier",
                                                "internal_toggle_maximize"};
// Window commands that change a window and that the page may call nevertheless.
constexpr std::string_view window_granted[] = {"close",     "minimize",       "set_focus",
                                               "set_title", "start_dragging", "toggle_maximize"};
// These commands get pairs in the "core:window" manifest, but allowed() never passes this list to
// group(), so they have no grant. Moving a name to window_granted keeps its pair and adds the
// grant; moving it to window_defaults would also put it into the default set.
constexpr std::string_view window_other[] = {"center",
                                             "create",
                                             "destroy",
                                             "hide",
                                             "maximize",
                                             "request_user_attention",
                                             "set_always_on_bottom",
                                             "set_always_on_top",
                                             "set_background_color",
                                             "set_badge_count",
                                             "set_badge_label",
                                             "set_closable",
                                             "set_content_protected",
                                             "set_cursor_grab",
                                             "set_cursor_icon",
                                             "set_cursor_position",
                                             "set_cursor_visible",
                                             "set_decorations",
                                             "set_effects",
                                             "set_enabled",
                                             "set_focusable",
                                             "set_fullscreen",
                                             "set_icon",
                                             "set_ignore_cursor_events",
                                             "set_max_size",
                                             "set_maximizable",
                                             "set_min_size",
                                             "set_minimizable",
                                             "set_overlay_icon",
                                             "set_position",
                                             "set_progress_bar",
                                             "set_resizable",
                                             "set_shadow",
                                             "set_simple_fullscreen",
                                             "set_size",
                                             "set_size_constraints",
                                             "set_skip_taskbar",
                                             "set_theme",
                                             "set_title_bar_style",
                                             "set_visible_on_all_workspaces",
                                             "show",
                                             "start_resize_dragging",
                                             "unmaximize",
                                             "unminimize"};
// Commands of the application itself rather than of a plugin. Their pairs go under "__app-acl__",
// and their grants use the bare name as key, for example "show_app_menu" without a "plugin:"
// prefix.
constexpr std::string_view own_commands[] = {"set_snap_layout_target", "show_app_menu"};
// Default set and grants alike, so is_registered, register and unregister have entries but no
// grant.
constexpr std::string_view deep_link_defaults[] = {"get_current"};
// Default set and grants alike. execute, kill, spawn and stdin_write are left out, so the page can
// have a file or address opened only through "open" and has no grant to start or feed a process in
// this group.
constexpr std::string_view shell_defaults[] = {"open"};
constexpr std::string_view deep_link_commands[] = {"get_current", "is_registered", "register", "unregister"};
// allowed() grants this whole list; dialog_defaults holds the same five commands in another order
// for the default set.
constexpr std::string_view dialog_commands[] = {"ask", "confirm", "message", "open", "save"};
constexpr std::string_view dialog_defaults[] = {"ask", "confirm", "message", "save", "open"};
constexpr std::string_view log_commands[] = {"log"};
constexpr std::string_view notification_commands[] = {"batch",
                                                      "cancel",
                                                      "check_permissions",
                                                      "create_channel",
                                                      "delete_channel",
                                                      "get_active",
                                                      "get_pending",
                                                      "is_permission_granted",
                                                      "list_channels",
                                                      "notify",
                                                      "permission_state",
                                                      "register_action_types",
                                                      "register_listener",
                                                      "remove_active",
                                                      "request_permission",
                                                      "show"};
constexpr std::string_view process_commands[] = {"exit", "restart"};
// Source of the pairs only. The grants come from shell_defaults, so a command added here stays
// ungranted until it is named there as well.
constexpr std::string_view shell_commands[] = {"execute", "kill", "open", "spawn", "stdin_write"};
constexpr std::string_view updater_commands[] = {"check", "download", "download_and_install", "install"};
// The same four commands as updater_commands, reordered for the default set; the grants are made
// from updater_commands.
constexpr std::string_view updater_defaults[] = {"check", "download", "install", "download_and_install"};
constexpr std::string_view window_state_commands[] = {"filename", "restore_state", "save_window_state"};

// Every command here gets a pair, but the grants come from fs_read_all and fs_write_all. "size" is
// in neither of those, so it has entries and a place in "read-meta" without a key in the table of
// allowed().
constexpr std::string_view fs_commands[] = {"copy_file",
                                            "create",
                                            "exists",
                                            "fstat",
                                            "ftruncate",
                                            "lstat",
                                            "mkdir",
                                            "open",
                                            "read",
                                            "read_dir",
                                            "read_file",
                                            "read_text_file",
                                            "read_text_file_lines",
                                            "read_text_file_lines_next",
                                            "remove",
                                            "rename",
                                            "seek",
                                            "size",
                                            "stat",
                                            "truncate",
                                            "unwatch",
                                            "watch",
                                            "write",
                                            "write_file",
                                            "write_text_file"};
// Serves as the content of the "read-all" entry and as one of the two fs lists that allowed()
// grants. It shares no command with fs_write_all, so neither grant call replaces keys of the
// other.
constexpr std::string_view fs_read_all[] = {"read_dir",
                                            "read_file",
                                            "read",
                                            "open",
                                            "read_text_file",
                                            "read_text_file_lines",
                                            "read_text_file_lines_next",
                                            "seek",
                                            "stat",
                                            "lstat",
                                            "fstat",
                                            "exists",
                                            "watch",
                                            "unwatch"};
// Serves as the content of "write-all" and as the second fs list in allowed(). "open" is not here
// but in fs_read_all, although "allow-write-file" includes it.
constexpr std::string_view fs_write_all[] = {"mkdir",      "create",         "copy_file", "remove",
                                             "rename",     "truncate",       "ftruncate", "write",
                                             "write_file", "write_text_file"};
// Each of the 25 keys produces three scope entries and six permission sets in fs_manifest(), 75
// entries and 150 sets in all. A key must consist of the letters a to z, since folder_variables()
// upper-cases it by plain arithmetic.
constexpr std::string_view fs_folder_keys[] = {
    "app",     "appcache", "appconfig", "appdata", "applocaldata", "applog",   "audio",
    "cache",   "config",   "data",      "desktop", "document",     "download", "exe",
    "font",    "home",     "localdata", "log",     "picture",      "public",   "resource",
    "runtime", "temp",     "template",  "video"};
// The folders behind the key "app", and also the whole of global_scopes(). A variable added here
// is opened to the page by the global fs scope as well as by the "scope-app" entries.
constexpr std::string_view app_folder_variables[] = {"$APPCONFIG", "$APPDATA", "$APPLOCALDATA", "$APPCACHE",
                                                     "$APPLOG"};

nlohmann::json path_entry(std::string path) {
  nlohmann::json entry = nlohmann::json::object();
  entry["path"] = std::move(path);
  return entry;
}

// "app" is the one key that stands for several folders and gives five variables. Any other key
// gives one: "appdata" becomes "$APPDATA".
std::vector<std::string> folder_variables(std::string_view key) {
  if (key == "app") return strings(app_folder_variables);
  std::string variable = "$";
  // Shifts a letter by the distance between 'a' and 'A'. A digit or hyphen would be turned into an
  // unrelated character.
  for (const char c : key) variable += static_cast<char>(c - 'a' + 'A');
  return {variable};
}

// Builds the file system group in an order that matters: generated pairs first, then the changes
// to two of them, then scopes, bundles and sets. Sets refer to entries only by identifier, so
// nothing checks the names here, and renaming an entry means changing every string that mentions
// it.
PermissionManifest fs_manifest() {
  PermissionManifest manifest;
  add_pairs(manifest, fs_commands);
  auto& entries = manifest.permissions;
  // Replaces the generated one-command list, so that this permission also covers the follow-up
  // command that fetches further lines. Only the allow entry changes; "deny-read-text-file-lines"
  // still names a single command.
  entries["allow-read-text-file-lines"].commands_allow = {"read_text_file_lines",
                                                          "read_text_file_lines_next"};
  // Replaces the generated list so that the permission for write_file also brings open and write.
  // As above, the matching deny entry keeps its one command.
  entries["allow-write-file"].commands_allow = {"write_file", "open", "write"};

  for (const auto key : fs_folder_keys) {
    const std::string base = "scope-" + std::string(key);
    const auto scope = [&](std::string id, std::string_view tail, bool with_folder) {
      std::vector<nlohmann::json> allow;
      for (const auto& variable : folder_variables(key)) {
        if (with_folder) allow.push_back(path_entry(variable));
        // The "-index" scopes pass an empty tail. Without this test the folder itself would be
        // listed twice.
        if (!tail.empty()) allow.push_back(path_entry(variable + std::string(tail)));
      }
      entries.insert_or_assign(id, entry(id, {}, {}, std::move(allow)));
    };
    scope(base, "/*", true);
    // Gives the folder itself and no pattern below it: "scope-home-index" holds only "$HOME". The
    // "-meta" sets use this form.
    scope(base + "-index", "", true);
    scope(base + "-recursive", "/**", true);
  }

  // Stores a named list of commands without a scope, the counterpart of the scope entries above.
  // It writes to the same table as the pairs, so an identifier must not match a generated "allow-"
  // or "deny-" name unless it is meant to replace it.
  const auto bundle = [&](std::string id, std::vector<std::string> commands) {
    entries.insert_or_assign(id, entry(id, std::move(commands), {}));
  };
  bundle("read-all", strings(fs_read_all));
  bundle("read-dirs", {"read_dir", "stat", "lstat", "fstat", "exists"});
  bundle("read-files", {"read_file", "read", "open", "read_text_file", "read_text_file_lines",
                        "read_text_file_lines_next", "seek", "stat", "lstat", "fstat", "exists"});
  // The only bundle that includes "size"; it has no command that reads file content.
  bundle("read-meta", {"read_dir", "stat", "lstat", "fstat", "exists", "size"});
  bundle("write-all", strings(fs_write_all));
  // Differs from fs_write_all by leaving out mkdir, so it covers files but not the creation of
  // folders.
  bundle("write-files", {"create", "copy_file", "remove", "rename", "truncate", "ftruncate", "write",
                         "write_file", "write_text_file"});
  bundle("create-app-specific-dirs", {"mkdir", "scope-app-index"});
  bundle("read-app-specific-dirs-recursive",
         {"read_dir", "read_file", "read_text_file", "read_text_file_lines", "read_text_file_lines_next",
          "exists", "scope-app-recursive"});
  // Entries with no commands and no scope, so that the identifiers exist. The two
  // "deny-webview-data" names are listed by the "deny-default" set below and would otherwise refer
  // to nothing.
  for (const char* empty : {"scope", "deny-webview-data-linux", "deny-webview-data-windows"}) {
    entries.insert_or_assign(empty, entry(empty, {}, {}));
  }

  // Pairs a command bundle with a folder scope in six sets per key. For "home", "allow-home-read"
  // is "read-all" with "scope-home", and "allow-home-write-recursive" is "write-all" with
  // "scope-home-recursive". The identifiers must match those built in the first loop over the
  // keys.
  for (const auto key : fs_folder_keys) {
    const std::string k(key);
    const auto set = [&](std::string suffix, std::string bundle_id, std::string scope_id) {
      const std::string id = "allow-" + k + suffix;
      manifest.permission_sets.insert_or_assign(
          id, PermissionSet{.identifier = id,
                            .description = "",
                            .permissions = {std::move(bundle_id), std::move(scope_id)}});
    };
    set("-meta", "read-meta", "scope-" + k + "-index");
    set("-meta-recursive", "read-meta", "scope-" + k + "-recursive");
    set("-read", "read-all", "scope-" + k);
    set("-read-recursive", "read-all", "scope-" + k + "-recursive");
    set("-write", "write-all", "scope-" + k);
    set("-write-recursive", "write-all", "scope-" + k + "-recursive");
  }
  // A set, not an entry, so that the default below can bring in both names through one identifier.
  manifest.permission_sets.insert_or_assign(
      "deny-default", PermissionSet{.identifier = "deny-default",
                                    .description = "",
                                    .permissions = {"deny-webview-data-linux", "deny-webview-data-windows"}});
  // Mixes two entries with one set; all three identifiers must exist in this manifest. The folder
  // sets such as "allow-home-read" are not part of the default.
  manifest.default_permission =
      default_set({"create-app-specific-dirs", "read-app-specific-dirs-recursive", "deny-default"});
  return manifest;
}

// Builds the descriptive half of the authority: which permissions exist per group. Built-in groups
// carry a "core:" prefix here, while the grant keys of allowed() use the bare group name, so
// "core:app" here corresponds to "plugin:app|version" there. The two tables are built
// independently: a change to a default here alters no grant unless both read the same list.
ByteMap<PermissionManifest> manifests() {
  ByteMap<PermissionManifest> out;
  // No default_permission is set for the application's own commands, so this manifest offers only
  // the four entries made from own_commands.
  PermissionManifest app_acl;
  add_pairs(app_acl, own_commands);
  out.insert_or_assign("__app-acl__", std::move(app_acl));
  PermissionManifest core;
  // This manifest has no entries of its own and only gathers the defaults of the nine built-in
  // groups. Each name needs a group inserted below under the part before ":default", and that
  // group needs a default set.
  core.default_permission = default_set({"core:path:default", "core:event:default", "core:window:default",
                                         "core:webview:default", "core:app:default", "core:image:default",
                                         "core:resources:default", "core:menu:default", "core:tray:default"});
  out.insert_or_assign("core", std::move(core));
  out.insert_or_assign("core:app", paired_group(app_commands, allow_names(app_defaults)));
  out.insert_or_assign("core:event", paired_group(event_commands, allow_names(event_defaults)));
  out.insert_or_assign("core:image", paired_group(image_commands, allow_names(image_defaults)));
  out.insert_or_assign("core:menu", paired_group(menu_commands, allow_names(menu_commands)));
  out.insert_or_assign("core:path", paired_group(path_commands, allow_names(path_defaults)));
  out.insert_or_assign("core:resources", paired_group(resources_commands, allow_names(resources_commands)));
  out.insert_or_assign("core:tray", paired_group(tray_commands, allow_names(tray_commands)));
  out.insert_or_assign("core:webview", paired_group(webview_commands, allow_names(webview_defaults)));
  // The default set is fixed from window_defaults before the other pairs are added. Commands such
  // as "close" therefore get entries in this manifest without becoming part of its default.
  PermissionManifest window = paired_group(window_defaults, allow_names(window_defaults));
  add_pairs(window, window_granted);
  add_pairs(window, window_other);
  out.insert_or_assign("core:window", std::move(window));
  out.insert_or_assign("deep-link", paired_group(deep_link_commands, allow_names(deep_link_defaults)));
  out.insert_or_assign("dialog", paired_group(dialog_commands, allow_names(dialog_defaults)));
  out.insert_or_assign("fs", fs_manifest());
  out.insert_or_assign("log", paired_group(log_commands, allow_names(log_commands)));
  out.insert_or_assign("notification",
                       paired_group(notification_commands, allow_names(notification_commands)));
  out.insert_or_assign("process", paired_group(process_commands, allow_names(process_commands)));
  out.insert_or_assign("shell", paired_group(shell_commands, allow_names(shell_defaults)));
  out.insert_or_assign("updater", paired_group(updater_commands, allow_names(updater_defaults)));
  out.insert_or_assign("window-state",
                       paired_group(window_state_commands, allow_names(window_state_commands)));
  return out;
}

// How many identical local/remote grant pairs each granted fs command holds.
constexpr std::string_view fs_two_pairs[] = {"copy_file", "create", "ftruncate",
                                             "remove",    "rename", "truncate"};
constexpr std::string_view fs_three_pairs[] = {"mkdir", "write", "write_file", "write_text_file"};
// Five pairs mean ten entries in the grant list, as each pair holds a local and a remote grant.
constexpr std::string_view fs_five_pairs[] = {"open", "read_file", "read_text_file"};

// Looks the command up in the three lists and falls back to 4 for every other name, for example
// "read_dir" or "stat". No command is in two lists, so the order of the tests does not affect the
// result. A new fs command gets four pairs unless it is listed.
int fs_pairs(std::string_view command) {
  const auto holds = [command](Names names) { return std::ranges::find(names, command) != names.end(); };
  if (holds(fs_two_pairs)) return 2;
  if (holds(fs_three_pairs)) return 3;
  if (holds(fs_five_pairs)) return 5;
  return 4;
}

// Builds the deciding half of the authority: a map from command key to the grants for it. Commands
// that are not passed to group() or listed in own_commands get no key, whatever the manifests say
// about them.
ByteMap<std::vector<AllowedCommand>> allowed() {
  auto compiled = UrlPattern::compile(local_origin);
  // The pattern is a constant of the program, so a failure cannot be corrected at run time and
  // ends in a panic instead of an authority that lacks its remote grants.
  if (!compiled) platform::panic("the built-in origin pattern does not compile: " + compiled.error());
  // The compiled pattern is shared and immutable, so the many copies of origin placed in the
  // grants all point to one object.
  const OriginPattern origin{.source = std::string(local_origin),
                             .compiled = std::make_shared<const UrlPattern>(std::move(*compiled))};
  // Returns twice as many entries as pairs, local and remote in turn: grants(1) gives two,
  // grants(3) gives six. All of them name the main window, leave the webview labels empty and
  // carry no scope_id.
  const auto grants = [&](int pairs) {
    std::vector<AllowedCommand> list;
    for (int i = 0; i < pairs; ++i) {
      // The loop variable is a copy because the elements of an initializer list are const; the
      // copy can then be moved into the entry.
      for (GrantContext context : {GrantContext(LocalContext{}), GrantContext(origin)}) {
        list.push_back({.context = std::move(context),
                        .window_labels = {std::string(main_label)},
                        .webview_labels = {},
                        .scope_id = std::nullopt});
      }
    }
    return list;
  };
  ByteMap<std::vector<AllowedCommand>> out;
  // Turns a group name and a command into the key "plugin:fs|read_file". For that key fs_pairs()
  // returns 5, so the list holds ten grants; a command of any other group gets one pair. The
  // separators are part of the lookup key and must stay as they are.
  const auto group = [&](std::string_view name, Names commands) {
    for (const auto command : commands) {
      const int pairs = name == "fs" ? fs_pairs(command) : 1;
      out.insert_or_assign("plugin:" + std::string(name) + "|" + std::string(command), grants(pairs));
    }
  };
  // The list chosen in each call is what decides access. Groups called with a defaults list (app,
  // deep-link, shell, webview) grant only part of their commands, those called with a commands
  // list grant all of them.
  group("app", app_defaults);
  group("deep-link", deep_link_defaults);
  group("dialog", dialog_commands);
  group("event", event_commands);
  // The fs commands come in two calls under one group name. This works because the calls only add
  // keys and the lists do not overlap.
  group("fs", fs_read_all);
  group("fs", fs_write_all);
  group("image", image_commands);
  group("log", log_commands);
  group("menu", menu_commands);
  group("notification", notification_commands);
  group("path", path_commands);
  group("process", process_commands);
  group("resources", resources_commands);
  group("shell", shell_defaults);
  group("tray", tray_commands);
  group("updater", updater_commands);
  group("webview", webview_defaults);
  group("window-state", window_state_commands);
  // window_other is deliberately absent from these two calls; its commands exist in the manifest
  // only.
  group("window", window_defaults);
  group("window", window_granted);
  for (const auto own : own_commands) out.insert_or_assign(std::string(own), grants(1));
  return out;
}

// The page reaches the application's own folders only, each with everything below it; anything
// else it may touch is what the user picks in a dialog. A page script must not be able to read
// or rewrite the rest of the home folder.
ByteMap<AccessScope> global_scopes() {
  AccessScope fs;
  for (const auto variable : app_folder_variables) {
    fs.allow.push_back(path_entry(std::string(variable)));
    fs.allow.push_back(path_entry(std::string(variable) + "/**"));
  }
  ByteMap<AccessScope> out;
  // The key is the plain group name "fs", the same one that manifests() uses for the file system
  // group.
  out.insert_or_assign("fs", std::move(fs));
  return out;
}

}  // namespace

// Joins the three independently built tables into one authority. Nothing is cached, so each call
// rebuilds all of them, and it can panic through allowed(). The local tables are moved from and
// must not be used after the return expression.
AccessAuthority shipped_access_authority() {
  auto manifest_table = manifests();
  auto allowed_table = allowed();
  return context_map_from_pairs(std::move(manifest_table), std::move(allowed_table), {}, {}, global_scopes(),
                                true);
}

}  // namespace reelmark::shell::context
