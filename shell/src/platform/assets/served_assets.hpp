// The asset server's answers: what `answer_for` says, with the body as the table stores it
// (Brotli, "Content-Encoding: br") for a client that accepts it, else the file's plain bytes,
// decoded once per file and kept. Every file answer says "Vary: Accept-Encoding".
//
// Threads: `answer` may be called from any thread at once. A file is checked (or decoded) by the
// first request that needs it; others asking meanwhile wait for that one. What is kept is never
// freed before the ServedAssets, so answers' bodies stay valid as long as it lives.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/answer.hpp"
#include "platform/assets/embedded_assets.hpp"

namespace reelmark::shell::assets {

struct ServedAnswer {
  unsigned status = 200;
  Headers headers;
  std::string_view body;  // table data or the kept plain copy; empty for an error
};

class ServedAssets {
 public:
  // The table must outlive this. `policy` as for answer_for.
  ServedAssets(const EmbeddedAssets& table, std::optional<std::string> policy);
  ~ServedAssets();
  ServedAssets(const ServedAssets&) = delete;
  ServedAssets& operator=(const ServedAssets&) = delete;

  // `target` as for answer_for; `brotli`: the client accepts the stored form.
  [[nodiscard]] ServedAnswer answer(std::string_view target, bool brotli) const;

 private:
  struct File;
  [[nodiscard]] File& file_of(const AssetTableEntry& entry) const;

  const EmbeddedAssets& table_;
  std::optional<std::string> policy_;
  std::unique_ptr<File[]> files_;  // one per table slot
};

}  // namespace reelmark::shell::assets
