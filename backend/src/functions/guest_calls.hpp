#pragma once
// What the share-link guests' functions share: reading the guest's token and secret, asking the
// link rules in the database (which callers cannot reach directly) and turning their refusals
// into answers.
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "functions/registry.hpp"

namespace reelmark::backend::functions {

struct GuestCredentials {
  std::string token;
  std::string secret;
};

// token and guestCookieId of the body; a 400 answer when either is missing.
[[nodiscard]] std::expected<GuestCredentials, http::Response> guest_of(const nlohmann::json& body);

// Runs one statement that answers a single JSON object, as the server's own role.
[[nodiscard]] std::expected<nlohmann::json, http::Response> ask_as_owner(
    const FunctionCall& call, std::string_view function, std::string_view sql,
    const std::vector<db::Param>& params);

// 200 with the answer, or 403 {error} when the answer carries one.
[[nodiscard]] http::Response answer_or_refusal(const nlohmann::json& answer);

}  // namespace reelmark::backend::functions
