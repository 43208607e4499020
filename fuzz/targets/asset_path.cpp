// The asset server's path resolver and its answers. Input: a request target as the page's web
// view or a browser sends it, then optionally a newline and the Accept-Encoding header's value.
//
// The entry found is always one of the table's own entries, stored under a key the resolver's key
// rules can produce; a table with the shell page answers every path, with that entry's bytes as
// stored (Brotli) when the client accepts them and else as they were before compression.
#include <brotli/encode.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "embed/memory_table.hpp"
#include "platform/assets/content_coding.hpp"
#include "platform/assets/resolver.hpp"
#include "platform/assets/served_assets.hpp"
#include "support/check.hpp"
#include "support/input.hpp"

namespace assets = reelmark::shell::assets;
namespace embed = reelmark::shell::embed;
using namespace reelmark::fuzz;

namespace {

// The text is derived from the key, so "/about.html" holds "the file /about.html". No two entries
// share content, and an answer's body shows which entry it came from.
std::string content_of(std::string_view key) { return "the file " + std::string(key); }

std::vector<embed::StoredFile> files_of(const std::vector<std::string>& keys) {
  std::vector<embed::StoredFile> files;
  for (const auto& key : keys) {
    const auto content = content_of(key);
    // The buffer starts at the encoder's worst-case size. `size` goes in as that capacity and
    // comes back as the number of bytes written, which the resize below then trims to.
    std::vector<std::uint8_t> body(BrotliEncoderMaxCompressedSize(content.size()));
    std::size_t size = body.size();
    BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, content.size(),
                          reinterpret_cast<const std::uint8_t*>(content.data()), &size, body.data());
    body.resize(size);
    files.push_back({key, std::move(body)});
  }
  return files;
}

// Built on the first call and kept for the whole run, so entry pointers stay valid across inputs.
// The two keys with ".." segments pass key_is_normal, which forbids only "." segments.
const embed::MemoryTable& with_shell_page() {
  static const embed::MemoryTable table(
      files_of({"/index.html", "/assets/index-4f2a.js", "/assets/index-9c1d.css", "/docs/index.html",
                "/about.html", "/fonts/a b.woff2", "/..", "/../secret"}));
  return table;
}

// Has no "/index.html", so a lookup here may find nothing, which resolved accepts by returning
// null.
const embed::MemoryTable& without_shell_page() {
  static const embed::MemoryTable table(files_of({"/assets/index-4f2a.js", "/docs/index.html"}));
  return table;
}

void key_is_normal(std::string_view key, std::string_view path) {
  if (key.empty()) return;
  require(key.starts_with('/') && !key.ends_with('/'), "a key starts with one slash and ends without", path);
  require(key.find("//") == std::string_view::npos && key.find('\\') == std::string_view::npos,
          "a key has no empty segment or backslash", path);
  // The search catches a "." segment in the middle, as in "/a/./b"; the suffix test catches a
  // final one, as in "/a/.".
  require(key.find("/./") == std::string_view::npos && !key.ends_with("/."), "a key has no '.' segment",
          path);
}

const assets::AssetTableEntry* resolved(const embed::MemoryTable& memory, std::string_view path) {
  const auto& table = memory.table();
  const auto* entry = assets::find_asset(table, path);
  if (entry == nullptr) return nullptr;
  const auto entries = table.entries();
  // The range check comes before the entry is dereferenced, so a stray pointer is reported rather
  // than read.
  require(entry >= entries.data() && entry < entries.data() + entries.size(),
          "a resolved asset is a table entry", path);
  require(table.find(entry->key) == entry, "a resolved asset is found under its own key", path);
  key_is_normal(entry->key, path);
  return entry;
}

void encoding_is_named(std::string_view accept_encoding, bool brotli) {
  if (!brotli) return;
  std::string lower(accept_encoding);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // raw input bytes can be as char.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // A necessary condition only: "br;q=0" would pass here too, since weights are not examined.
  require(lower.find("br") != std::string::npos || lower.find('*') != std::string::npos,
          "Brotli is sent only to a client that names it or any coding", accept_encoding);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [path, accept_encoding] = split_once(as_text(data, size), "\n");
  // Checks the derived key itself, even when neither table stores it.
  key_is_normal(assets::key_for_path(path), path);
  const auto* entry = resolved(with_shell_page(), path);
  // Must precede the body comparisons below, which dereference `entry`.
  require(entry != nullptr, "a table with the shell page answers every path", path);
  // The result is dropped because a miss is allowed; the checks inside resolved are what matter.
  resolved(without_shell_page(), path);

  const bool brotli = assets::accepts_brotli(accept_encoding);
  encoding_is_named(accept_encoding, brotli);
  static const assets::ServedAssets served(with_shell_page().table(), "default-src 'self'");
  const auto answer = served.answer(path, brotli);
  require(answer.status == 200, "a table with the shell page answers 200", path);
  if (brotli) {
    const std::string_view stored(reinterpret_cast<const char*>(entry->body.data()), entry->body.size());
    require(answer.body == stored, "a client that accepts Brotli gets the stored bytes", path);
  } else {
    // Rebuilding the text from the resolved entry's key checks both the decompression and that the
    // answer used the same entry.
    require(answer.body == content_of(entry->key), "a client without Brotli gets the file's bytes", path);
  }
  return 0;
}
