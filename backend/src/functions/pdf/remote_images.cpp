/*
 * Turns a linked picture into a data: URL through the guarded fetch; a failure gives empty text,
 * not an error.
 */
#include "functions/pdf/remote_images.hpp"

#include <spdlog/spdlog.h>

#include "encoding/base64.hpp"
#include "functions/proxy_image/address_guard.hpp"

namespace reelmark::backend::functions::pdf {

std::string remote_image_data_url(const std::string& url, const proxy_image::FetchLimits& limits,
                                  const proxy_image::AddressPolicy& allowed) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) return {};
  auto image = proxy_image::fetch_image(url, limits, allowed);
  if (!image) {
    spdlog::info("pdf: the linked image was left out: {}", image.error().message);
    return {};
  }
  return "data:" + image->content_type + ";base64," +
         encoding::to_base64(image->bytes, encoding::Base64::standard);
}

RemoteImages public_remote_images() {
  return [](const std::string& url) {
    // The cap is 5 * 1024 * 1024 = 5,242,880 bytes for one image, with eight seconds to fetch it.
    return remote_image_data_url(url,
                                 proxy_image::FetchLimits{.max_bytes = 5 * 1024 * 1024, .timeout_ms = 8'000},
                                 proxy_image::is_public_address);
  };
}

}  // namespace reelmark::backend::functions::pdf
