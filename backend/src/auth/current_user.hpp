#pragma once
// The signed-in user a request's bearer token names, and that user's account row.
#include <expected>
#include <string>

#include <nlohmann/json.hpp>

#include "auth/context.hpp"
#include "auth/errors.hpp"
#include "auth/store.hpp"
#include "http/message.hpp"

namespace reelmark::backend::auth {

struct CurrentUser {
  std::string user_id;
  std::string session_id;
};
// The signed-in user behind the request's bearer token.
[[nodiscard]] std::expected<CurrentUser, AuthError> current_user(const Context& ctx,
                                                                 const http::Request& request);
// The account row of the current user, after checking its session still exists.
[[nodiscard]] std::expected<nlohmann::json, AuthError> load_current(Tx& tx, const CurrentUser& user);

}  // namespace reelmark::backend::auth
