#pragma once
// One request from its parsed form to its answer, without sockets: preflight, route, gate,
// the service's handler, then the headers every answer carries (CORS, Server-Timing).
#include <expected>

#include "http/gate.hpp"
#include "http/message.hpp"
#include "http/route.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::http {

class Dispatcher {
 public:
  // ended: the sessions whose tokens the gate refuses; it must outlive the dispatcher.
  Dispatcher(const Router& router, const tokens::Signer& signer, const tokens::EndedSessions& ended)
      : router_(router), signer_(signer), ended_(ended) {}

  // Never throws: a handler's exception is logged and answered with 500.
  [[nodiscard]] Response operator()(const Request& request) const;

  // The error style of the service under path (rest when none), for answers the server makes
  // before a request reaches dispatch (oversized or malformed bodies).
  [[nodiscard]] ErrorStyle style_for(std::string_view path) const;
  // Who a request speaks for, as the gate decides it for every service; for upgrades, which
  // the session hands to their service without a handler call.
  [[nodiscard]] std::expected<db::Caller, GateRefusal> caller(const Request& request) const;
  [[nodiscard]] const Router& router() const noexcept { return router_; }

 private:
  // The gate's decision for a request on route (nullptr when no service answers).
  [[nodiscard]] std::expected<db::Caller, GateRefusal> caller_on(const Request& request,
                                                                 const Route* route) const;

  const Router& router_;
  const tokens::Signer& signer_;
  const tokens::EndedSessions& ended_;
};

// Adds the CORS and Server-Timing headers to an answer the server made itself.
void finish(Response& response, double total_ms);

}  // namespace reelmark::backend::http
