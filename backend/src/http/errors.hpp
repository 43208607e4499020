#pragma once
// The server's own refusals (before a service sees the request), each with one HTTP status and
// one stable code in the shape of the client that reads it.
#include <string_view>

#include "http/message.hpp"
#include "http/route.hpp"

namespace reelmark::backend::http {

enum class Refusal {
  bad_request,        // 400: malformed request line, headers or target
  no_api_key,         // 401: neither an apikey header nor an apikey parameter
  bad_api_key,        // 401: the apikey is not one of this server's keys
  bad_token,          // 401: the bearer token is malformed, unsigned or signed with another key
  expired_token,      // 401: the bearer token's "exp" has passed
  ended_session,      // 401: the bearer token's session has ended (signed out, revoked, account gone)
  not_found,          // 404: no service under this path
  too_large,          // 413: the body exceeds the service's limit
  headers_too_large,  // 431: the request headers exceed the limit
  internal,           // 500: a service failed unexpectedly
};

// The answer for a refusal; message says what exactly was wrong.
[[nodiscard]] Response refusal(Refusal kind, ErrorStyle style, std::string_view message);

}  // namespace reelmark::backend::http
