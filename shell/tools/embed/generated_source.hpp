// The generated table: a blob with every stored body in slot order, and a C++ source that pulls
// the blob into the program's constant data and lays the entries, displacement pairs and script
// hashes over it as constant arrays, defining `assets::embedded_assets()`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "embed/table_layout.hpp"

namespace reelmark::shell::embed {

struct StoredFile {
  std::string key;
  std::vector<std::uint8_t> body;  // one complete Brotli stream
};

struct GeneratedTable {
  std::string source;  // the C++ text
  std::string blob;    // the bytes the source includes from `blob_path`
};

// `files` and `layout` come from the same keys (layout.key_in_slot indexes `files`);
// `script_hashes` are the texts, already in their final order; `page_policy` is the policy of the
// page's build, if it has one.
[[nodiscard]] GeneratedTable generate_table(const std::vector<StoredFile>& files, const TableLayout& layout,
                                            const std::vector<std::string>& script_hashes,
                                            const std::optional<std::string>& page_policy,
                                            const std::filesystem::path& blob_path);

}  // namespace reelmark::shell::embed
