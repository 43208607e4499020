#pragma once
// Fetches one remote image for the image proxy: http and https only, no proxies, at most a few
// redirects, a size cap and a time limit. Every connection, the redirects' included, is checked
// against the address policy after the host name was resolved, so a name that resolves to an
// internal address (or changes its answer between two looks) is refused at the socket.
#include <cstddef>
#include <expected>
#include <functional>
#include <string>

#include <sys/socket.h>

namespace reelmark::backend::functions::proxy_image {

struct FetchLimits {
  std::size_t max_bytes = 8 * 1024 * 1024;
  long max_redirects = 3;
  long timeout_ms = 10'000;
};

// Whether a connection to this resolved address (with its port) may be opened.
using AddressPolicy = std::function<bool(const sockaddr*)>;

struct FetchedImage {
  std::string content_type;  // an image/ type
  std::string bytes;
};

struct FetchError {
  int status;  // the proxy's answer: 400 refused, 413 too large, 502 the remote failed
  std::string message;
};

[[nodiscard]] std::expected<FetchedImage, FetchError> fetch_image(const std::string& url,
                                                                  const FetchLimits& limits,
                                                                  const AddressPolicy& allowed);

}  // namespace reelmark::backend::functions::proxy_image
