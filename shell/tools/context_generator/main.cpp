// Build step: turns shell/config/app.json and the icon map into the C++ source of the shipped
// configuration. Usage: reelmark_context_generator <app.json> <window-icon.txt> <output.cpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "context_generator/app_config.hpp"
#include "context_generator/context_source.hpp"
#include "context_generator/icon_map.hpp"

namespace {

namespace fs = std::filesystem;
namespace generator = reelmark::shell::context::generator;

// Binary mode keeps the bytes as they are on disk, without newline translation. An empty file
// gives an empty string, which is distinct from the nullopt of a file that cannot be opened.
std::optional<std::string> read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int fail(const std::string& message) {
  fmt::print(stderr, "reelmark_context_generator: {}\n", message);
  return 1;
}

}  // namespace

// Both inputs are read and checked before any output is opened, so a bad configuration or icon
// leaves the previous source in place.
int main(int argc, char** argv) {
  if (argc != 4) return fail("usage: reelmark_context_generator <app.json> <window-icon.txt> <output.cpp>");
  const fs::path config_path = argv[1];
  const fs::path icon_path = argv[2];
  const fs::path output_path = argv[3];

  const auto config_text = read_text(config_path);
  if (!config_text) return fail(fmt::format("cannot read {}", config_path.string()));
  // With exceptions turned off, malformed JSON comes back as a discarded value, which becomes an
  // ordinary message below.
  const auto parsed = nlohmann::json::parse(*config_text, nullptr, false);
  if (parsed.is_discarded()) return fail(fmt::format("{} is not valid JSON", config_path.string()));
  const auto config = generator::read_app_config(parsed);
  if (!config) return fail(fmt::format("{}: {}", config_path.string(), config.error()));

  const auto icon_text = read_text(icon_path);
  if (!icon_text) return fail(fmt::format("cannot read {}", icon_path.string()));
  const auto icon = generator::read_icon_map(*icon_text);
  if (!icon) return fail(fmt::format("{}: {}", icon_path.string(), icon.error()));

  // Written beside the target and renamed, so an interrupted build never leaves half a source.
  const fs::path temporary = output_path.string() + ".tmp";
  {
    // The enclosing block closes the stream before the rename, which some platforms refuse for an
    // open file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << generator::context_source(*config, *icon);
    // Flushing here brings out write errors, such as a full disk, while the old output is still
    // untouched; otherwise a truncated file could be renamed into place.
    if (!out.flush()) return fail(fmt::format("cannot write {}", temporary.string()));
  }
  std::error_code error;
  fs::rename(temporary, output_path, error);
  if (error) return fail(fmt::format("cannot rename {}: {}", temporary.string(), error.message()));
  return 0;
}
