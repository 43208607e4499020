#pragma once
// Who a channel speaks for and what it may do, decided with the same gate and the same
// policies as every other request: an access token is checked as a bearer token is, rights on
// a private topic come from realtime.messages' policies, and a row-change binding is checked
// against the table (it exists, has a primary key, has the filtered columns, and the caller's
// role may select from it) before the capture trigger is put on it.
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "db/database.hpp"
#include "realtime/hub.hpp"
#include "realtime/join_config.hpp"
#include "tokens/ended_sessions.hpp"
#include "tokens/signer.hpp"

namespace reelmark::backend::realtime {

// The caller an access token stands for, next to the socket's API key; the error says why not
// (a token of an ended session among them).
[[nodiscard]] std::expected<db::Caller, std::string> caller_for_token(const tokens::Signer& signer,
                                                                      const tokens::EndedSessions& ended,
                                                                      std::string_view api_key,
                                                                      std::string_view token);

// The caller's token expiry (seconds since the epoch), when it has one.
[[nodiscard]] std::optional<std::int64_t> expiry_of(const db::Caller& caller);

// The topic's name as policies see it: the wire topic without "realtime:".
[[nodiscard]] std::string_view sub_topic(std::string_view topic);

// Rights on a private topic, from realtime.messages' policies, asked as the caller.
[[nodiscard]] std::expected<Rights, std::string> private_rights(db::Connection& conn, std::string_view topic,
                                                                const db::Caller& caller);

// The table oid of each binding, after putting the capture trigger on its table; the error
// names what is wrong with which binding.
[[nodiscard]] std::expected<std::vector<std::uint32_t>, std::string> prepare_tables(
    db::Connection& conn, const std::vector<ChangeBinding>& bindings, const db::Caller& caller);

}  // namespace reelmark::backend::realtime
