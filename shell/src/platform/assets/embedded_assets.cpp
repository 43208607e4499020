/*
 * Joins the table's lookups to their results: get finds an entry and decodes its body, keeping an
 * absent key apart from a body that fails to decode, and csp_hashes gathers script hashes.
 */
#include "platform/assets/embedded_assets.hpp"

#include "platform/assets/brotli_body.hpp"

namespace reelmark::shell::assets {

std::expected<std::string, AssetError> EmbeddedAssets::get(std::string_view key) const {
  const AssetTableEntry* entry = find(key);
  if (entry == nullptr) return std::unexpected(AssetError::missing);
  auto bytes = decode_brotli(entry->body);
  if (!bytes) return std::unexpected(AssetError::corrupt_body);
  return std::move(*bytes);
}

std::vector<ScriptHash> EmbeddedAssets::csp_hashes(std::string_view page_key) const {
  std::vector<ScriptHash> hashes(global_script_hashes_.begin(), global_script_hashes_.end());
  // A page without an entry of its own gets just the global hashes.
  if (const PageScriptHashes* page = page_script_hashes_.find(page_key)) {
    hashes.insert(hashes.end(), page->hashes.begin(), page->hashes.end());
  }
  return hashes;
}

}  // namespace reelmark::shell::assets
