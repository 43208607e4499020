/*
 * Lays out the given files at run time and builds the lookup table over them, moving keys and
 * bodies into slot order first.
 */
#include "embed/memory_table.hpp"

#include <stdexcept>

#include "embed/table_layout.hpp"

namespace reelmark::shell::embed {

MemoryTable::MemoryTable(std::vector<StoredFile> files) {
  std::vector<std::string> keys;
  keys.reserve(files.size());
  for (const StoredFile& file : files) keys.push_back(file.key);
  auto layout = lay_out(keys);
  if (!layout) throw std::runtime_error(layout.error());
  pairs_ = std::move(layout->displacements);
  files_.reserve(files.size());
  // `key_in_slot` names each file once, so no file is moved from twice. The entries below follow
  // this same order, which the displacement pairs rely on.
  for (const std::size_t index : layout->key_in_slot) files_.push_back(std::move(files[index]));
  entries_.reserve(files_.size());
  for (const StoredFile& file : files_) entries_.push_back({file.key, file.body});
  table_.emplace(assets::PerfectHashMap<assets::AssetTableEntry>{pairs_, entries_, layout->seed},
                 std::span<const assets::ScriptHash>{}, assets::PerfectHashMap<assets::PageScriptHashes>{});
}

}  // namespace reelmark::shell::embed
