// HTTP GET through libcurl for the updater: https addresses, or http on the loopback interface
// (a local release server); redirects are followed within the same rules. The body is kept in
// memory and each received chunk is reported. Blocking: worker threads only.
#pragma once

#include <chrono>
#include <cstddef>
#include <expected>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace reelmark::shell::plugins::updater {

struct Fetched {
  std::string body;
};

// Called once the headers arrived (with the announced length, if any), then per chunk.
struct FetchProgress {
  std::function<void(std::optional<std::size_t> content_length)> started;
  std::function<void(std::size_t chunk_length)> chunk;
  std::stop_token stop;  // a requested stop aborts the transfer
};

[[nodiscard]] bool allowed_address(std::string_view url);
// An http address of 127.0.0.1, localhost or [::1].
[[nodiscard]] bool loopback_http_address(std::string_view url);

[[nodiscard]] std::expected<Fetched, std::string> http_get(const std::string& url,
                                                           std::chrono::milliseconds timeout,
                                                           const FetchProgress& progress = {});

}  // namespace reelmark::shell::plugins::updater
