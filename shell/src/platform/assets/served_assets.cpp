#include "platform/assets/served_assets.hpp"

#include <mutex>

#include "platform/assets/brotli_body.hpp"
#include "platform/assets/mime.hpp"
#include "platform/assets/resolver.hpp"

namespace reelmark::shell::assets {
namespace {

Headers file_headers(std::string_view mime_type, std::optional<std::string> policy) {
  Headers headers{{"Content-Type", std::string(mime_type)}};
  if (policy) headers.emplace_back("Content-Security-Policy", std::move(*policy));
  headers.emplace_back("Cache-Control", "no-cache");
  headers.emplace_back("Vary", "Accept-Encoding");
  return headers;
}

}  // namespace

// What is known of one stored file once it has been asked for. The type and the stream check
// come from one pass over the body that keeps only its first bytes; the plain copy is made only
// for a client that wants one.
struct ServedAssets::File {
  std::once_flag checked;
  std::optional<Headers> headers;  // nothing: the body does not decode
  std::once_flag decoded;
  std::optional<std::string> plain;
};

ServedAssets::ServedAssets(const EmbeddedAssets& table, std::optional<std::string> policy)
    : table_(table), policy_(std::move(policy)), files_(std::make_unique<File[]>(table.entries().size())) {}

ServedAssets::~ServedAssets() = default;

ServedAssets::File& ServedAssets::file_of(const AssetTableEntry& entry) const {
  return files_[static_cast<std::size_t>(&entry - table_.entries().data())];
}

ServedAnswer ServedAssets::answer(std::string_view target, bool brotli) const {
  const AssetTableEntry* entry = find_asset(table_, target);
  if (entry == nullptr) return ServedAnswer{.status = 500, .headers = {}, .body = {}};

  File& file = file_of(*entry);
  std::call_once(file.checked, [&] {
    const auto prefix = brotli_prefix(entry->body, signature_bytes);
    if (!prefix) return;
    const std::string_view type = mime_type(entry->key, *prefix);
    std::optional<std::string> policy;
    if (policy_ && type == "text/html") policy = page_policy(table_, entry->key, *policy_);
    file.headers = file_headers(type, std::move(policy));
  });
  if (!file.headers) return ServedAnswer{.status = 500, .headers = {}, .body = {}};

  ServedAnswer answer{.status = 200, .headers = *file.headers, .body = {}};
  if (brotli) {
    answer.headers.emplace_back("Content-Encoding", "br");
    answer.body = std::string_view(reinterpret_cast<const char*>(entry->body.data()), entry->body.size());
    return answer;
  }
  std::call_once(file.decoded, [&] {
    if (auto bytes = table_.get(entry->key)) file.plain = std::move(*bytes);
  });
  if (!file.plain) return ServedAnswer{.status = 500, .headers = {}, .body = {}};
  answer.body = *file.plain;
  return answer;
}

}  // namespace reelmark::shell::assets
