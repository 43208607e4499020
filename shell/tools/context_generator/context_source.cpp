/*
 * Builds one C++ source text from the checked configuration and the icon pixels. The text is
 * appended in the order the generated code needs: includes and constants, one function per window
 * record, config(), and last package_info() and default_window_icon(). Values become code through
 * cpp_string, window_record_statements and json_statements, while the helpers here add the
 * wrapping for lists, optional texts and pixels. The templates go through fmt, so a doubled brace
 * in them stands for one brace in the output.
 */
#include "context_generator/context_source.hpp"

#include <fmt/core.h>
#include <fmt/format.h>

#include "context_generator/cpp_literal.hpp"

namespace reelmark::shell::context::generator {
namespace {

constexpr std::string_view kIndent = "  ";

std::string optional_text(const std::optional<std::string>& text) {
  return text ? fmt::format("std::string({})", cpp_string(*text)) : std::string("std::nullopt");
}

// The outer doubled braces become the initialiser's own braces and the inner pair is the
// placeholder: two paths give {std::filesystem::path("a"), std::filesystem::path("b")}, and no
// paths give {}.
std::string path_list(const std::vector<std::string>& paths) {
  std::vector<std::string> items;
  for (const auto& path : paths) items.push_back(fmt::format("std::filesystem::path({})", cpp_string(path)));
  return fmt::format("{{{}}}", fmt::join(items, ", "));
}

std::string text_list(const std::vector<std::string>& texts) {
  std::vector<std::string> items;
  for (const auto& text : texts) items.push_back(fmt::format("std::string({})", cpp_string(text)));
  return fmt::format("{{{}}}", fmt::join(items, ", "));
}

// Breaks the line before every sixteenth value, starting with the first, so 17 bytes take two
// lines and the second holds one value. The comma after the last value is allowed in an
// initialiser list.
std::string icon_bytes(const IconPixels& icon) {
  std::string out;
  for (std::size_t i = 0; i < icon.rgba.size(); ++i) {
    out += i % 16 == 0 ? fmt::format("\n{}{}", kIndent, kIndent) : " ";
    out += fmt::format("{},", icon.rgba[i]);
  }
  return out;
}

}  // namespace

std::string context_source(const AppConfig& config, const IconPixels& icon) {
  // The placeholders are filled by position: array size, pixel values, authors, description,
  // package name. Adding a constant to the template means adding its argument at the same place.
  // The array size comes from the same vector as the values, so the two agree.
  std::string out =
      fmt::format(R"(// Generated at build time from shell/config/app.json and shell/config/window-icon.txt by
// reelmark_context_generator. Edit those files, not this one.
#include "context/shipped_context.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "context/builtin_value.hpp"

namespace reelmark::shell::context::shipped {{
namespace {{

constexpr std::array<std::uint8_t, {}> kWindowIconPixels{{{}
}};

constexpr std::string_view kAuthors = {};
constexpr std::string_view kProductDescription = {};
constexpr std::string_view kPackageName = {};

)",
                  icon.rgba.size(), icon_bytes(icon), cpp_string(config.package_authors),
                  cpp_string(config.package_description), cpp_string(config.package_name));

  // These functions are written while the generated anonymous namespace is still open, which keeps
  // them local to that source. The index in the name must match the one used by the push_back loop
  // below: record 0 becomes window_record_0().
  for (std::size_t i = 0; i < config.window_records.size(); ++i) {
    // The member statements end with their own line break, so the return line follows them
    // directly with just its indent.
    out += fmt::format(
        "WindowRecord window_record_{}() {{\n{}WindowRecord record;\n{}{}return record;\n}}\n\n", i, kIndent,
        window_record_statements(config.window_records[i], "record", kIndent), kIndent);
  }
  out += "}  // namespace\n\nShellConfig config() {\n";
  out += fmt::format("{}ShellConfig config;\n", kIndent);
  out += fmt::format("{}config.product_name = std::string({});\n", kIndent, cpp_string(config.product_name));
  out += fmt::format("{}config.version = std::string({});\n", kIndent, cpp_string(config.version));
  out +=
      fmt::format("{}config.app_identifier = std::string({});\n", kIndent, cpp_string(config.app_identifier));
  out += fmt::format("{}config.app.window_records.reserve({});\n", kIndent, config.window_records.size());
  for (std::size_t i = 0; i < config.window_records.size(); ++i) {
    out += fmt::format("{}config.app.window_records.push_back(window_record_{}());\n", kIndent, i);
  }
  out += fmt::format("{}config.build.development_url = builtin_url({});\n", kIndent,
                     cpp_string(config.development_url));
  out += fmt::format("{}config.build.frontend_folder = std::filesystem::path({});\n", kIndent,
                     cpp_string(config.frontend_folder));
  out += fmt::format("{}config.bundle.icon_files = {};\n", kIndent, path_list(config.icon_files));
  out += fmt::format("{}config.app.security.content_security_policy = {};\n", kIndent,
                     optional_text(config.content_security_policy));
  out += fmt::format("{}config.app.security.development_content_security_policy = {};\n", kIndent,
                     optional_text(config.development_content_security_policy));
  out += fmt::format("{}config.app.security.capabilities = {};\n", kIndent, text_list(config.capabilities));
  // Shared by all plugins, so variable numbers keep rising through the whole function instead of
  // starting again for each plugin.
  int counter = 0;
  for (const auto& [plugin, settings] : config.plugins.items()) {
    // Opens a block for each plugin, which ends the life of its temporary JSON variables before
    // the next plugin begins.
    out += fmt::format("{}{{\n", kIndent);
    const std::string indent = std::string(kIndent) + std::string(kIndent);
    // Appends the statements that build the settings to out and returns the name of the variable
    // holding the result. It has to run before the insert line is appended, as that line moves
    // from this variable.
    const std::string variable = json_statements(settings, out, counter, indent);
    out += fmt::format("{}config.plugins.insert(std::string({}), std::move({}));\n{}}}\n", indent,
                       cpp_string(plugin), variable, kIndent);
  }
  out += fmt::format("{}return config;\n}}\n\n", kIndent);

  // The version is parsed again in the generated code through builtin_version; read_app_config has
  // already checked that the same text parses. Width and height get a u suffix to make them
  // unsigned literals.
  out += fmt::format(R"(AppPackageInfo package_info() {{
  AppPackageInfo info;
  info.product_name = std::string({});
  info.version = builtin_version(std::string({}));
  info.authors = kAuthors;
  info.product_description = kProductDescription;
  info.package_name = kPackageName;
  return info;
}}

WindowIcon default_window_icon() {{ return WindowIcon{{kWindowIconPixels, {}u, {}u}}; }}

}}  // namespace reelmark::shell::context::shipped
)",
                     cpp_string(config.product_name), cpp_string(config.version), icon.width, icon.height);
  return out;
}

}  // namespace reelmark::shell::context::generator
