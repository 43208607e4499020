#pragma once
// Who a request speaks for, decided once for every service. The apikey (header or ?apikey=)
// must be one of this server's keys; the bearer token, when present, says the role and claims,
// otherwise the apikey itself does. Only the three request roles pass. A token whose session
// has ended is refused with a refusal of its own, which its client reads as the end of the
// session. An open path takes a request that carries neither as anon.
#include <expected>
#include <string>

#include "db/database.hpp"
#include "http/errors.hpp"
#include "http/message.hpp"
#include "tokens/ended_sessions.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::http {

struct GateRefusal {
  Refusal kind;
  std::string message;
};

// ended: the sessions whose tokens are refused, or nullptr for a service that looks a token's
// session up itself.
[[nodiscard]] std::expected<db::Caller, GateRefusal> caller_of(const Request& request,
                                                               const tokens::Signer& signer,
                                                               const tokens::EndedSessions* ended,
                                                               bool open_path);

// The raw query without its apikey parameters: the key is the gate's, services never see it.
[[nodiscard]] std::string without_api_key(std::string_view query);

}  // namespace reelmark::backend::http
