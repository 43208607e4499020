// The application's configuration as compiled into the program, and its package information.
// Built once at start-up (generated_context.hpp) and read-only afterwards.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/plugin_settings.hpp"
#include "context/semver.hpp"
#include "context/url.hpp"
#include "context/window_record.hpp"

namespace reelmark::shell::context {

// Used by the build step only; at run time the main window loads the localhost asset server.
struct BuildSettings {
  std::optional<Url> development_url;
  // The page's build output, relative to the shell's configuration folder.
  std::optional<std::filesystem::path> frontend_folder;
};

// Used by the packaging step only.
struct BundleSettings {
  std::vector<std::filesystem::path> icon_files;
};

struct SecuritySettings {
  std::optional<std::string> content_security_policy;
  std::optional<std::string> development_content_security_policy;
  // The resolved capability lives in the access-control authority, not here.
  std::vector<std::string> capabilities;
};

struct AppSettings {
  std::vector<WindowRecord> window_records;
  SecuritySettings security;
};

struct ShellConfig {
  std::optional<std::string> product_name;
  std::optional<std::string> version;
  std::string app_identifier;  // reverse-domain, last label "desktop"
  BuildSettings build;
  BundleSettings bundle;
  AppSettings app;
  PluginSettings plugins;
};

struct AppPackageInfo {
  std::string product_name;
  SemVer version;
  // Constant data of the program, never copied or released.
  std::string_view authors;
  std::string_view product_description;
  std::string_view package_name;
};

}  // namespace reelmark::shell::context
