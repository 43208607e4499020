// A table built in memory from (key, content) pairs, laid out and compressed the way the build
// step does it, for cases the fixture page cannot show (no shell page, a damaged body).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "compression.hpp"
#include "platform/assets/embedded_assets.hpp"
#include "table_layout.hpp"

namespace reelmark::shell::assets::testing {

using Files = std::vector<std::pair<std::string, std::string>>;

class TestTable {
 public:
  // A `body` given as is (not compressed) when `stored_as_is` names its key.
  explicit TestTable(const Files& files,
                     std::string_view stored_as_is = {}) {
    for (const auto& [key, content] : files) keys_.push_back(key);
    auto layout = embed::lay_out(keys_);
    if (!layout) throw std::runtime_error(layout.error());
    pairs_ = layout->displacements;
    bodies_.reserve(files.size());
    for (const std::size_t index : layout->key_in_slot) {
      const auto& [key, content] = files[index];
      if (key == stored_as_is) {
        bodies_.emplace_back(content.begin(), content.end());
      } else {
        bodies_.push_back(embed::brotli_compress(content, 5).value());
      }
    }
    for (std::size_t slot = 0; slot < bodies_.size(); ++slot) {
      entries_.push_back({keys_[layout->key_in_slot[slot]], bodies_[slot]});
    }
    table_.emplace(PerfectHashMap<AssetTableEntry>{pairs_, entries_, layout->seed},
                   std::span<const ScriptHash>{}, PerfectHashMap<PageScriptHashes>{});
  }
  TestTable(const TestTable&) = delete;
  TestTable& operator=(const TestTable&) = delete;

  [[nodiscard]] const EmbeddedAssets& table() const { return *table_; }

 private:
  std::vector<std::string> keys_;
  std::vector<std::vector<std::uint8_t>> bodies_;
  std::vector<AssetTableEntry> entries_;
  std::vector<Displacement> pairs_;
  std::optional<EmbeddedAssets> table_;
};

}  // namespace reelmark::shell::assets::testing
