/*
 * Answers a signed-in caller with a remote image inlined as a base64 data: URL. The caller, the
 * JSON body and its url field are checked in that order, so nothing is fetched until all three
 * hold. A failed fetch passes its own status and message on.
 */
#include "functions/proxy_image_data.hpp"

#include "encoding/base64.hpp"
#include "functions/proxy_image/address_guard.hpp"

namespace reelmark::backend::functions {

http::Response proxy_image_data(const FunctionCall& call) {
  // The empty braces take the FetchLimits defaults: 8 MiB, 3 redirects and 10 seconds.
  return proxy_image_data_with(call, {}, proxy_image::is_public_address);
}

http::Response proxy_image_data_with(const FunctionCall& call, const proxy_image::FetchLimits& limits,
                                     const proxy_image::AddressPolicy& allowed) {
  if (!is_signed_in_user(call.caller)) {
    return failure(401, "sign in to fetch remote images");
  }
  auto body = call.json_body();
  if (!body) return body.error();
  const auto url = body->find("url");
  // The type test must come before get_ref, which throws on a value that is not a string.
  if (url == body->end() || !url->is_string() || url->get_ref<const std::string&>().empty()) {
    return failure(400, "url is required");
  }
  auto image = proxy_image::fetch_image(url->get<std::string>(), limits, allowed);
  if (!image) return failure(image.error().status, image.error().message);
  return http::Response::json(
      200, {{"dataUrl", "data:" + image->content_type + ";base64," +
                            encoding::to_base64(image->bytes, encoding::Base64::standard)}});
}

}  // namespace reelmark::backend::functions
