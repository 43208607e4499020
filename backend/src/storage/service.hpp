#pragma once
// The storage API under /storage/v1, as the backend client's storage calls it: uploads (with
// or without overwriting, to a signed upload URL), downloads (as the caller, by public URL, by
// signed URL, each optionally as a resized image), signed URLs one by one and in batches,
// listing a folder and removing objects. Each family of operations has a file of its own
// (endpoints.hpp); this class owns what they share and routes requests to them.
//
// Object rows are read and written in the caller's transaction, so the policies on
// storage.objects decide; a signed URL is the one exception: its token is the permission, and
// the row is read as the service role. Bytes go to disk before the row names them, and a row
// that cannot be written takes its file with it.
//
// Threads: handle() runs on the server's worker threads, several at once; the service holds
// only read-only settings and thread-safe helpers. A thread of its own sweeps unnamed files
// every sweep_interval; it stops when the service is destroyed.
#include <memory>
#include <string>
#include <thread>

#include "db/database.hpp"
#include "http/message.hpp"
#include "storage/settings.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::storage {

struct Context;

class StorageService {
 public:
  StorageService(db::Database& database, const tokens::Signer& signer, StorageSettings settings);
  ~StorageService();
  StorageService(const StorageService&) = delete;
  StorageService& operator=(const StorageService&) = delete;

  // Removes files that no object row names (left by a crash, a replaced version or a deleted
  // row whose release was never heard).
  void sweep() const;

  // Removes the file of one version once no row names it any more; a version still named, or
  // one whose use cannot be read, keeps its file (the sweep tries again later).
  void release(const std::string& bucket, const std::string& version) const;

  // request.path is the full path ("/storage/v1/object/…").
  [[nodiscard]] http::Response handle(const http::Request& request, const db::Caller& caller) const;

 private:
  std::unique_ptr<Context> context_;
  std::jthread sweeper_;  // last: stopped and joined before the context it uses goes
};

}  // namespace reelmark::backend::storage
