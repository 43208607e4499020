/*
 * Runs a parameterised statement on a borrowed connection and turns anything but a completed
 * command or row set into an Error.
 */
#include <libpq-fe.h>

#include "db/database.hpp"
#include "db/error.hpp"

namespace reelmark::backend::db {

bool is_request_role(std::string_view role) {
  return role == "anon" || role == "authenticated" || role == "service_role";
}

std::expected<Result, Error> Connection::exec(std::string_view sql, const std::vector<Param>& params) {
  // libpq needs a terminated string, which a string_view does not promise.
  const std::string text(sql);
  std::vector<const char*> values;
  values.reserve(params.size());
  for (const auto& param : params) values.push_back(param ? param->c_str() : nullptr);
  // Result owns the PGresult even on failure, so error_of can still read it.
  Result result(PQexecParams(conn_, text.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                             nullptr, nullptr, 0));
  const auto status = PQresultStatus(result.raw());
  if (result.raw() != nullptr && (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)) {
    return result;
  }
  return std::unexpected(error_of(conn_, result.raw()));
}

}  // namespace reelmark::backend::db
