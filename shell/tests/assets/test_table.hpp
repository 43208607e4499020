// A table built in memory from (key, content) pairs, compressed the way the build step does it,
// for cases the fixture page cannot show (no shell page, a damaged body).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "embed/compression.hpp"
#include "embed/memory_table.hpp"

namespace reelmark::shell::assets::testing {

using Files = std::vector<std::pair<std::string, std::string>>;

// The content of `stored_as_is` goes into the table uncompressed, as a damaged body.
inline std::vector<embed::StoredFile> stored_files(const Files& files, std::string_view stored_as_is = {}) {
  std::vector<embed::StoredFile> stored;
  for (const auto& [key, content] : files) {
    stored.push_back({.key = key,
                      .body = key == stored_as_is ? std::vector<std::uint8_t>(content.begin(), content.end())
                                                  : embed::brotli_compress(content, 5).value()});
  }
  return stored;
}

class TestTable : public embed::MemoryTable {
 public:
  explicit TestTable(const Files& files, std::string_view stored_as_is = {})
      : MemoryTable(stored_files(files, stored_as_is)) {}
};

}  // namespace reelmark::shell::assets::testing
