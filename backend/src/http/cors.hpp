#pragma once
// Cross-origin access: the page runs on another origin (the desktop's asset server or a
// browser), so every answer allows any origin. Requests carry their tokens in headers, never
// in cookies, so allowing every origin grants nothing a token does not.
#include "http/message.hpp"

namespace reelmark::backend::http {

// Whether the request is a CORS preflight (OPTIONS with Access-Control-Request-Method).
[[nodiscard]] bool is_preflight(const Request& request);

// The answer to a preflight: 204 allowing the methods and the headers the client asked for.
[[nodiscard]] Response preflight(const Request& request);

// Adds the headers every cross-origin answer needs (origin, exposed headers).
void allow_origin(Response& response);

}  // namespace reelmark::backend::http
