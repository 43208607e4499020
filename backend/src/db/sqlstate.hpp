#pragma once
// The SQLSTATE codes this server compares or reports, named as PostgreSQL's error-code table
// names them. Every service uses these instead of spelling the five characters itself.
#include <string_view>

namespace reelmark::backend::db::sqlstate {

// Class 08: connection exception.
inline constexpr std::string_view sqlclient_unable_to_establish_sqlconnection = "08001";
inline constexpr std::string_view connection_failure = "08006";
inline constexpr std::string_view transaction_resolution_unknown = "08007";

// Class 23: integrity constraint violation.
inline constexpr std::string_view foreign_key_violation = "23503";
inline constexpr std::string_view unique_violation = "23505";

// Class 25: invalid transaction state.
inline constexpr std::string_view read_only_sql_transaction = "25006";
inline constexpr std::string_view in_failed_sql_transaction = "25P02";

// Class 40: transaction rollback.
inline constexpr std::string_view transaction_rollback = "40000";

// Class 42: syntax error or access rule violation.
inline constexpr std::string_view insufficient_privilege = "42501";
inline constexpr std::string_view undefined_column = "42703";
inline constexpr std::string_view undefined_function = "42883";
inline constexpr std::string_view undefined_table = "42P01";
// Also what PostgreSQL reports for infinite recursion in a row-level security policy.
inline constexpr std::string_view invalid_object_definition = "42P17";

// Class 53: insufficient resources.
inline constexpr std::string_view too_many_connections = "53300";

// Class P0: PL/pgSQL error.
inline constexpr std::string_view raise_exception = "P0001";

// Class 57: operator intervention; these three say the server is stopping or starting.
inline constexpr std::string_view admin_shutdown = "57P01";
inline constexpr std::string_view crash_shutdown = "57P02";
inline constexpr std::string_view cannot_connect_now = "57P03";

// Class XX: internal error.
inline constexpr std::string_view internal_error = "XX000";

// The database cannot be reached or is restarting (or the pool has no connection free): the
// request may well succeed when tried again, so callers answer 503 rather than blame the input.
[[nodiscard]] constexpr bool means_unavailable(std::string_view state) {
  return state.starts_with("08") || state == too_many_connections || state == admin_shutdown ||
         state == crash_shutdown || state == cannot_connect_now;
}

}  // namespace reelmark::backend::db::sqlstate
