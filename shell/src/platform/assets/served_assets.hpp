// What an HTTP reader of the table sends back for one request target: the file with its type,
// its policy (HTML only, with a policy only), "Cache-Control: no-cache" and "Vary:
// Accept-Encoding"; the body as the table stores it (Brotli, "Content-Encoding: br") for a client
// that accepts it, else the file's plain bytes, decoded once per file and kept. An empty 500 when
// the table cannot answer (no shell page, or a body that does not decode). No sockets, so it is
// tested with a table of targets.
//
// Threads: `answer` may be called from any thread at once. A file is checked (or decoded) by the
// first request that needs it; others asking meanwhile wait for that one. What is kept is never
// freed before the ServedAssets, so answers' bodies stay valid as long as it lives.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <utility>
#include <vector>

#include "platform/assets/embedded_assets.hpp"

namespace reelmark::shell::assets {

using Headers = std::vector<std::pair<std::string, std::string>>;  // in sending order

struct ServedAnswer {
  unsigned status = 200;
  Headers headers;
  std::string_view body;  // table data or the kept plain copy; empty for an error
};

class ServedAssets {
 public:
  // The table must outlive this. With a `policy`, HTML files are sent with it, their script
  // hashes added to its script sources.
  ServedAssets(const EmbeddedAssets& table, std::optional<std::string> policy);
  ~ServedAssets();
  ServedAssets(const ServedAssets&) = delete;
  ServedAssets& operator=(const ServedAssets&) = delete;

  // `target` is the request target as sent ("/assets/app.js?v=3"; an empty path is "/");
  // `brotli`: the client accepts the stored form.
  [[nodiscard]] ServedAnswer answer(std::string_view target, bool brotli) const;

 private:
  struct File;
  [[nodiscard]] File& file_of(const AssetTableEntry& entry) const;

  const EmbeddedAssets& table_;
  std::optional<std::string> policy_;
  std::unique_ptr<File[]> files_;  // one per table slot
};

}  // namespace reelmark::shell::assets
