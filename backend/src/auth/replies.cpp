/*
 * Builds the answers to requests that succeeded, each helper adding the API version header itself
 * so that endpoints need not remember it.
 */
#include "auth/replies.hpp"

#include "auth/errors.hpp"

namespace reelmark::backend::auth {

http::Response reply(int status, const nlohmann::json& body) {
  auto response = http::Response::json(status, body);
  response.headers.emplace_back(api_version_header, api_version);
  return response;
}

// The body stays empty: the client goes by Location, and the caller's status picks the kind of
// redirect.
http::Response redirect(int status, const std::string& location) {
  http::Response response;
  response.status = status;
  response.headers.emplace_back("Location", location);
  response.headers.emplace_back(api_version_header, api_version);
  return response;
}

http::Response no_content() {
  http::Response response;
  response.status = 204;
  response.headers.emplace_back(api_version_header, api_version);
  return response;
}

}  // namespace reelmark::backend::auth
