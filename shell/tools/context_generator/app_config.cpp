/*
 * Turns the parsed configuration JSON into an AppConfig and stops at the first problem with a
 * message that names the place. The private read function walks the file section by section:
 * object_at checks the set of members, then text, optional_text and texts check the type of one
 * member and copy it out. Those helpers report problems by throwing ConfigError, which
 * read_app_config turns into the error result, so callers see an expected and not that exception.
 * Version, development address and window records are also run through their own parsers.
 */
#include "context_generator/app_config.hpp"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include <fmt/core.h>

#include "context/semver.hpp"
#include "context/url.hpp"
#include "context/window_record_json.hpp"

namespace reelmark::shell::context::generator {
namespace {

using nlohmann::json;

// Thrown inside this file only and turned into the error result at its edge.
struct ConfigError {
  std::string message;
};

// Demands exactly the listed members: unknown names are reported first, then missing ones. It
// hands back the same object, so a call can be nested inside the read that needs it. The helpers
// below rely on this check, because they fetch members with at().
const json& object_at(const json& parent, std::string_view where,
                      std::initializer_list<std::string_view> members) {
  if (!parent.is_object()) throw ConfigError{fmt::format("{} must be an object", where)};
  for (const auto& [name, value] : parent.items()) {
    if (std::ranges::find(members, std::string_view(name)) == members.end()) {
      throw ConfigError{fmt::format("{}: unknown member `{}`", where, name)};
    }
  }
  for (const auto member : members) {
    if (!parent.contains(member)) {
      throw ConfigError{fmt::format("{}: missing member `{}`", where, member)};
    }
  }
  return parent;
}

// The member must have passed object_at. Otherwise at() throws the JSON library's own exception,
// which read_app_config does not catch.
std::string text(const json& parent, std::string_view where, std::string_view member) {
  const json& value = parent.at(member);
  if (!value.is_string()) throw ConfigError{fmt::format("{}.{} must be a text", where, member)};
  return value.get<std::string>();
}

// A JSON null gives nullopt, but the member itself must still be present, since object_at refuses
// a file that leaves it out.
std::optional<std::string> optional_text(const json& parent, std::string_view where,
                                         std::string_view member) {
  if (parent.at(member).is_null()) return std::nullopt;
  return text(parent, where, member);
}

// An empty list passes, as all_of holds for no elements; one element of another type rejects the
// whole list.
std::vector<std::string> texts(const json& parent, std::string_view where, std::string_view member) {
  const json& list = parent.at(member);
  if (!list.is_array() || !std::ranges::all_of(list, &json::is_string)) {
    throw ConfigError{fmt::format("{}.{} must be a list of texts", where, member)};
  }
  return list.get<std::vector<std::string>>();
}

AppConfig read(const json& file) {
  AppConfig config;
  object_at(file, "the configuration",
            {"product_name", "version", "app_identifier", "build", "bundle", "app", "plugins", "package"});
  config.product_name = text(file, "the configuration", "product_name");
  config.version = text(file, "the configuration", "version");
  // Parsed just to check it; the config keeps the original text, which the generated code parses
  // again.
  if (auto version = SemVer::parse(config.version); !version) {
    throw ConfigError{"version: " + version.error()};
  }
  config.app_identifier = text(file, "the configuration", "app_identifier");
  // Two dots are needed, so "example.desktop" with one is refused and "com.example.desktop"
  // passes.
  if (!config.app_identifier.ends_with(".desktop") || std::ranges::count(config.app_identifier, '.') < 2) {
    throw ConfigError{fmt::format(
        "app_identifier \"{}\" must be a reverse-domain name ending in \".desktop\"", config.app_identifier)};
  }

  const json& build = object_at(file.at("build"), "build", {"development_url", "frontend_folder"});
  config.development_url = text(build, "build", "development_url");
  if (auto url = Url::parse(config.development_url); !url) {
    throw ConfigError{"build.development_url: " + url.error()};
  }
  config.frontend_folder = text(build, "build", "frontend_folder");

  config.icon_files = texts(object_at(file.at("bundle"), "bundle", {"icon_files"}), "bundle", "icon_files");

  const json& app = object_at(file.at("app"), "app", {"window_records", "security"});
  const json& records = app.at("window_records");
  if (!records.is_array()) throw ConfigError{"app.window_records must be a list"};
  for (std::size_t i = 0; i < records.size(); ++i) {
    auto record = window_record_from_json(records[i]);
    // The index counts from 0, so the second record is reported as app.window_records[1].
    if (!record) throw ConfigError{fmt::format("app.window_records[{}]: {}", i, record.error())};
    config.window_records.push_back(std::move(*record));
  }
  const json& security =
      object_at(app.at("security"), "app.security",
                {"content_security_policy", "development_content_security_policy", "capabilities"});
  config.content_security_policy = optional_text(security, "app.security", "content_security_policy");
  config.development_content_security_policy =
      optional_text(security, "app.security", "development_content_security_policy");
  config.capabilities = texts(security, "app.security", "capabilities");

  // Plugin settings are taken over as they are: the names and contents inside are not checked
  // here, just that the whole is an object.
  config.plugins = file.at("plugins");
  if (!config.plugins.is_object()) throw ConfigError{"plugins must be an object"};

  const json& package = object_at(file.at("package"), "package", {"authors", "description", "name"});
  config.package_authors = text(package, "package", "authors");
  config.package_description = text(package, "package", "description");
  config.package_name = text(package, "package", "name");
  return config;
}

}  // namespace

// Converts ConfigError alone; an exception of another type passes through to the caller.
std::expected<AppConfig, std::string> read_app_config(const json& file) {
  try {
    return read(file);
  } catch (const ConfigError& error) {
    return std::unexpected(error.message);
  }
}

}  // namespace reelmark::shell::context::generator
