// The shell's configuration file (shell/config/app.json), read and checked at build time.
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "context/window_record.hpp"

namespace reelmark::shell::context::generator {

struct AppConfig {
  std::string product_name;
  std::string version;  // a semantic version
  std::string app_identifier;
  std::string development_url;  // an absolute URL
  std::string frontend_folder;
  std::vector<std::string> icon_files;
  std::vector<WindowRecord> window_records;
  std::optional<std::string> content_security_policy;
  std::optional<std::string> development_content_security_policy;
  std::vector<std::string> capabilities;
  nlohmann::json plugins;  // an object: plugin name -> settings
  std::string package_authors;
  std::string package_description;
  std::string package_name;
};

// Every member is required and no other is allowed, so a misspelt setting fails the build.
[[nodiscard]] std::expected<AppConfig, std::string> read_app_config(const nlohmann::json& file);

}  // namespace reelmark::shell::context::generator
