#pragma once
// Where the storage service keeps object files, the upload limit of buckets without one of
// their own, and how often unnamed files are swept.
#include <chrono>
#include <cstdint>
#include <filesystem>

namespace reelmark::backend::storage {

struct StorageSettings {
  std::filesystem::path root;      // where object files live
  std::uint64_t upload_limit = 0;  // bytes; for buckets without a limit of their own
  std::chrono::seconds sweep_interval{3600};
  // Files younger than this are never swept: their upload may not have committed yet.
  std::chrono::seconds sweep_grace{600};
};

}  // namespace reelmark::backend::storage
