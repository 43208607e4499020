/*
 * Takes a request through preflight, route lookup, the gate and the service's handler, then adds
 * the shared headers. Preflights leave first, because browsers send them without credentials and
 * the gate would refuse them. The route comes before the gate since it says which paths are open,
 * whether the service checks sessions itself and which error style a refusal takes.
 */
#include "http/dispatch.hpp"

#include <chrono>

#include <spdlog/spdlog.h>

#include "http/cors.hpp"
#include "http/elapsed.hpp"
#include "http/errors.hpp"
#include "http/gate.hpp"

namespace reelmark::backend::http {
namespace {

using Clock = std::chrono::steady_clock;

bool is_open(const Route& route, std::string_view path) {
  for (const auto& prefix : route.open) {
    if (is_under(path, prefix)) return true;
  }
  return false;
}

}  // namespace

ErrorStyle Dispatcher::style_for(std::string_view path) const {
  const auto* route = router_.find(path);
  return route ? route->errors : ErrorStyle::rest;
}

std::expected<db::Caller, GateRefusal> Dispatcher::caller(const Request& request) const {
  return caller_on(request, router_.find(request.path));
}

std::expected<db::Caller, GateRefusal> Dispatcher::caller_on(const Request& request,
                                                             const Route* route) const {
  // A null list tells the gate to skip its ended-session check for a service that does its own.
  // Without a route the check stays on and no path counts as open.
  const bool own_check = route != nullptr && route->checks_sessions;
  return caller_of(request, signer_, own_check ? nullptr : &ended_,
                   route != nullptr && is_open(*route, request.path));
}

Response Dispatcher::operator()(const Request& request) const {
  const auto start = Clock::now();
  if (is_preflight(request)) return preflight(request);

  const auto* route = router_.find(request.path);
  Response response;
  std::string stages;
  if (route == nullptr) {
    response = refusal(Refusal::not_found, ErrorStyle::rest, "no service answers " + request.path);
  } else if (auto caller = caller_on(request, route); !caller) {
    response = refusal(caller.error().kind, route->errors, caller.error().message);
  } else {
    // Stage times are recorded only once the gate has let the request through, so a refusal
    // carries just the total.
    stages = server_timing("gate", ms_since(start)) + ", ";
    const auto handler_start = Clock::now();
    try {
      // A cheap test that spares most requests a copy. It may match more than the parameter, as in
      // "q=apikey", but without_api_key then compares part by part and leaves that one alone.
      if (request.query.find("apikey") != std::string::npos) {
        Request forwarded = request;
        forwarded.query = without_api_key(request.query);
        response = route->handler(forwarded, *caller);
      } else {
        response = route->handler(request, *caller);
      }
    } catch (const std::exception& error) {
      spdlog::error("{} {} failed: {}", request.method, request.path, error.what());
      // The exception's text goes to the log only; the client gets a fixed message in its
      // service's error style.
      response = refusal(Refusal::internal, route->errors, "the server failed to answer");
    }
    stages += server_timing("handler", ms_since(handler_start));
    response.headers.emplace_back("Server-Timing", stages);
  }
  finish(response, ms_since(start));
  return response;
}

// Appends a Server-Timing header of its own, beside the one with the stages when there is one;
// HTTP lets such list headers repeat.
void finish(Response& response, double total_ms) {
  allow_origin(response);
  response.headers.emplace_back("Server-Timing", server_timing("total", total_ms));
}

}  // namespace reelmark::backend::http
