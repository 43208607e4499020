// The page built into the program: one constant table of Brotli-compressed files keyed by their
// URL path ("/index.html", "/assets/index-XXXX.js"), found through a perfect-hash map, plus the
// content-security hashes of every script and the content-security policy that the page's own
// build wrote for it. The build step in shell/tools/embed generates the data and
// `embedded_assets()`; nothing here is read from disk or built at start-up.
//
// Threads: the table is constant data; every member function may be called from any thread at
// once without a lock. `get` decodes into a fresh buffer per call.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/perfect_hash.hpp"

namespace reelmark::shell::assets {

// One stored file: its URL path (beginning with a slash) and its content as one complete Brotli
// stream. Both point into constant program data and are never copied or freed.
struct AssetTableEntry {
  std::string_view key;
  std::span<const std::uint8_t> body;
};

enum class ScriptHashKind : std::uint64_t { script = 0 };

// "'sha256-<standard Base64 of the SHA-256 of the uncompressed file>'", apostrophes included.
struct ScriptHash {
  ScriptHashKind kind = ScriptHashKind::script;
  std::string_view text;
};

// One HTML page's own script hashes (the per-page map; the shipped page has none).
struct PageScriptHashes {
  std::string_view key;
  std::span<const ScriptHash> hashes;
};

enum class AssetError {
  missing,       // the key is not in the table
  corrupt_body,  // the stored body is not one complete Brotli stream
};

class EmbeddedAssets {
 public:
  constexpr EmbeddedAssets(PerfectHashMap<AssetTableEntry> assets,
                           std::span<const ScriptHash> global_script_hashes,
                           PerfectHashMap<PageScriptHashes> page_script_hashes,
                           std::optional<std::string_view> page_policy = std::nullopt)
      : assets_(assets),
        global_script_hashes_(global_script_hashes),
        page_script_hashes_(page_script_hashes),
        page_policy_(page_policy) {}

  // The entry stored under `key`, or null: one hash, one displacement pair, one key comparison.
  [[nodiscard]] const AssetTableEntry* find(std::string_view key) const { return assets_.find(key); }

  // The file's uncompressed bytes, decoded afresh on every call.
  [[nodiscard]] std::expected<std::string, AssetError> get(std::string_view key) const;

  // Every (key, stored body) pair, in slot order.
  [[nodiscard]] std::span<const AssetTableEntry> entries() const { return assets_.entries; }

  // The global script hashes, then the page's own hashes from the per-page map.
  [[nodiscard]] std::vector<ScriptHash> csp_hashes(std::string_view page_key) const;

  [[nodiscard]] const PerfectHashMap<AssetTableEntry>& map() const { return assets_; }
  [[nodiscard]] std::span<const ScriptHash> global_script_hashes() const { return global_script_hashes_; }

  // The policy of the page's build (its static host's "_headers" file), or nothing for a page
  // built without one.
  [[nodiscard]] std::optional<std::string_view> page_policy() const { return page_policy_; }

 private:
  PerfectHashMap<AssetTableEntry> assets_;
  std::span<const ScriptHash> global_script_hashes_;
  PerfectHashMap<PageScriptHashes> page_script_hashes_;
  std::optional<std::string_view> page_policy_;
};

// The table generated from the page's build output (defined by the generated code of the
// `reelmark_shell_assets` library; a test binary links a fixture table instead).
[[nodiscard]] const EmbeddedAssets& embedded_assets();

}  // namespace reelmark::shell::assets
