#pragma once
// "proxy-image-data": a remote image as a data: URL, so a signed-in user's page can draw it into
// a snapshot without the remote host's CORS consent.
//   {url} -> {dataUrl: "data:<type>;base64,<data>"}, or {error} with 401 (no signed-in caller),
//            400 (not http(s), or an address that is not public), 413 (over 8 MiB),
//            415 (not an image) or 502 (the remote host failed)
#include "functions/proxy_image/fetch_image.hpp"
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

[[nodiscard]] http::Response proxy_image_data(const FunctionCall& call);

// The same with another address policy and limits (the backend's own tests reach a local host).
[[nodiscard]] http::Response proxy_image_data_with(const FunctionCall& call,
                                                   const proxy_image::FetchLimits& limits,
                                                   const proxy_image::AddressPolicy& allowed);

}  // namespace reelmark::backend::functions
