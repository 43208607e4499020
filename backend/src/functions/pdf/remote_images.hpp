#pragma once
// Images of public web addresses, for the documents that show pictures the user linked (a call
// sheet's image blocks): http and https only, fetched by the service through the image proxy's
// guarded fetch, so an address on a loopback, private or link-local host is refused at the socket
// and the printing browser itself still reaches no host.
#include <functional>
#include <string>

#include "functions/proxy_image/fetch_image.hpp"

namespace reelmark::backend::functions::pdf {

// The image of an address as a data: URL, or "" when it is not one the service may fetch.
using RemoteImages = std::function<std::string(const std::string& url)>;

[[nodiscard]] std::string remote_image_data_url(const std::string& url,
                                                const proxy_image::FetchLimits& limits,
                                                const proxy_image::AddressPolicy& allowed);

// remote_image_data_url for public addresses only, with the documents' image size cap.
[[nodiscard]] RemoteImages public_remote_images();

}  // namespace reelmark::backend::functions::pdf
