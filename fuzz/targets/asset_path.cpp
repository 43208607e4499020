// The asset server's path resolver. Input: a request target as the page's web view or a browser
// sends it. The entry found is always one of the table's own entries, stored under a key the
// resolver's key rules can produce; a table with the shell page answers every path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "embed/memory_table.hpp"
#include "platform/assets/resolver.hpp"
#include "support/check.hpp"
#include "support/input.hpp"

namespace assets = reelmark::shell::assets;
namespace embed = reelmark::shell::embed;
using namespace reelmark::fuzz;

namespace {

// The resolver never decodes a body, so the bodies stay as they are.
std::vector<embed::StoredFile> files_of(const std::vector<std::string>& keys) {
  std::vector<embed::StoredFile> files;
  for (const auto& key : keys) files.push_back({key, std::vector<std::uint8_t>(key.begin(), key.end())});
  return files;
}

const embed::MemoryTable& with_shell_page() {
  static const embed::MemoryTable table(
      files_of({"/index.html", "/assets/index-4f2a.js", "/assets/index-9c1d.css", "/docs/index.html",
                "/about.html", "/fonts/a b.woff2", "/..", "/../secret"}));
  return table;
}

const embed::MemoryTable& without_shell_page() {
  static const embed::MemoryTable table(files_of({"/assets/index-4f2a.js", "/docs/index.html"}));
  return table;
}

void key_is_normal(std::string_view key, std::string_view path) {
  if (key.empty()) return;
  require(key.starts_with('/') && !key.ends_with('/'), "a key starts with one slash and ends without", path);
  require(key.find("//") == std::string_view::npos && key.find('\\') == std::string_view::npos,
          "a key has no empty segment or backslash", path);
  require(key.find("/./") == std::string_view::npos && !key.ends_with("/."), "a key has no '.' segment",
          path);
}

const assets::AssetTableEntry* resolved(const embed::MemoryTable& memory, std::string_view path) {
  const auto& table = memory.table();
  const auto* entry = assets::find_asset(table, path);
  if (entry == nullptr) return nullptr;
  const auto entries = table.entries();
  require(entry >= entries.data() && entry < entries.data() + entries.size(),
          "a resolved asset is a table entry", path);
  require(table.find(entry->key) == entry, "a resolved asset is found under its own key", path);
  key_is_normal(entry->key, path);
  return entry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto path = as_text(data, size);
  key_is_normal(assets::key_for_path(path), path);
  require(resolved(with_shell_page(), path) != nullptr, "a table with the shell page answers every path",
          path);
  resolved(without_shell_page(), path);
  return 0;
}
