#pragma once
// A subscriber's WebSocket to the backend's realtime endpoint, joined to the row changes of one
// table, for the row-change roads of this benchmark.
#include <string>

#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <nlohmann/json.hpp>

#include "backend_process.hpp"

namespace reelmark::bench {

using ChangeSocket = boost::beast::websocket::stream<boost::beast::tcp_stream>;

// Connects ws, joins `topic` for the changes `change` names ({event, schema, table, filter}) as
// the caller of `token`, and reads the join's reply; throws when the join is refused.
void join_row_changes(ChangeSocket& ws, const BackendProcess& backend, const std::string& topic,
                      const nlohmann::json& change, const std::string& token);

}  // namespace reelmark::bench
