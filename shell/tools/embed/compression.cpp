/*
 * Compresses a batch of contents on several threads and returns the bodies in input order. Each
 * content gets a cache name from its hash and the quality; workers then take indices from a shared
 * counter, look up that name and compress only on a miss. After all workers have joined, the
 * results are checked, and only a fully successful run prunes the cache.
 */
#include "embed/compression.hpp"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <set>
#include <system_error>
#include <thread>

#include <brotli/encode.h>

#include "embed/file_io.hpp"
#include "embed/script_hashes.hpp"

namespace reelmark::shell::embed {
namespace {

namespace fs = std::filesystem;

// The quality is part of the name because the same content compresses to different bytes at
// another quality; a change from 11 to 5 therefore misses the old entries.
std::string cache_name(std::string_view content, int quality) {
  return sha256_hex(content) + "-q" + std::to_string(quality) + ".br";
}

std::expected<std::vector<std::uint8_t>, std::string> compress_cached(std::string_view content,
                                                                      const CompressionSettings& settings,
                                                                      const std::string& name) {
  if (!settings.cache) return brotli_compress(content, settings.quality);
  const fs::path entry = *settings.cache / name;
  // Any failure to read the entry counts as a miss, so its error text is dropped.
  if (auto cached = read_file(entry)) return std::vector<std::uint8_t>(cached->begin(), cached->end());
  auto body = brotli_compress(content, settings.quality);
  if (!body) return body;
  auto written = write_file_atomically(
      entry, std::string_view(reinterpret_cast<const char*>(body->data()), body->size()));
  // A body that cannot be cached fails the file, even though the compression itself succeeded.
  if (!written) return std::unexpected(written.error());
  return body;
}

// Leaves only this run's entries (and nothing half-written) in the cache folder.
void prune_cache(const fs::path& cache, const std::set<std::string>& used) {
  std::error_code error;
  // Whatever is not named in `used` is deleted, so the folder must hold nothing but this cache.
  // Failed removals are ignored.
  for (const auto& item : fs::directory_iterator(cache, error)) {
    if (!used.contains(item.path().filename().string())) fs::remove(item.path(), error);
  }
}

}  // namespace

std::expected<std::vector<std::uint8_t>, std::string> brotli_compress(std::string_view content, int quality) {
  // `size` goes in as the capacity and comes back as the length written, hence the final resize.
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(content.size()));
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, content.size(),
                             reinterpret_cast<const std::uint8_t*>(content.data()), &size, out.data())) {
    return std::unexpected("Brotli compression of " + std::to_string(content.size()) + " bytes failed");
  }
  out.resize(size);
  return out;
}

std::expected<std::vector<std::vector<std::uint8_t>>, std::string> compress_all(
    std::span<const std::string> contents, const CompressionSettings& settings) {
  if (settings.cache) {
    std::error_code error;
    fs::create_directories(*settings.cache, error);
    if (error) return std::unexpected("cannot create " + settings.cache->string() + ": " + error.message());
  }
  std::vector<std::string> names;
  names.reserve(contents.size());
  for (const std::string& content : contents) names.push_back(cache_name(content, settings.quality));

  // One preallocated element per content lets each worker write its own without a lock.
  std::vector<std::expected<std::vector<std::uint8_t>, std::string>> results(contents.size());
  // Largest first, so one big file does not start last and keep a single thread busy at the end.
  std::vector<std::size_t> order(contents.size());
  // Sizes 10, 500 and 80 give the order 1, 2, 0.
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return contents[i].size(); });
  std::atomic<std::size_t> next{0};
  {
    std::vector<std::jthread> workers;
    for (unsigned t = 0; t < std::max(1u, settings.threads); ++t) {
      workers.emplace_back([&] {
        // The atomic increment hands each position to exactly one worker. The jthreads join at the
        // end of the block, before the results are read.
        for (std::size_t at = next++; at < order.size(); at = next++) {
          const std::size_t i = order[at];
          results[i] = compress_cached(contents[i], settings, names[i]);
        }
      });
    }
  }

  std::vector<std::vector<std::uint8_t>> bodies;
  bodies.reserve(results.size());
  // With several failures, the first in input order is reported, whichever happened first.
  for (auto& result : results) {
    if (!result) return std::unexpected(result.error());
    bodies.push_back(std::move(*result));
  }
  if (settings.cache) prune_cache(*settings.cache, std::set<std::string>(names.begin(), names.end()));
  return bodies;
}

}  // namespace reelmark::shell::embed
