// An asset table held in memory rather than in generated constant data: the same layout over
// bodies compressed by the caller. For tests of tables the fixture page cannot show, and for the
// benchmark, which serves a folder it chooses at run time.
#pragma once

#include <optional>
#include <vector>

#include "embed/generated_source.hpp"
#include "platform/assets/embedded_assets.hpp"

namespace reelmark::shell::embed {

class MemoryTable {
 public:
  // Keys must be distinct; throws std::runtime_error when no layout is found.
  explicit MemoryTable(std::vector<StoredFile> files);
  MemoryTable(const MemoryTable&) = delete;
  MemoryTable& operator=(const MemoryTable&) = delete;

  [[nodiscard]] const assets::EmbeddedAssets& table() const { return *table_; }

 private:
  std::vector<StoredFile> files_;  // in slot order
  std::vector<assets::AssetTableEntry> entries_;
  std::vector<assets::Displacement> pairs_;
  std::optional<assets::EmbeddedAssets> table_;
};

}  // namespace reelmark::shell::embed
