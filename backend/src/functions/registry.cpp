/*
 * Holds the table of server functions by name and the small helpers their handlers share: reading
 * the body, shaping error answers and recognising a signed-in user. Failures made here go through
 * failure, which keeps the {"error": text} form in one place.
 */
#include "functions/registry.hpp"

#include <stdexcept>

#include "http/request_reader.hpp"
#include "rest/error.hpp"

namespace reelmark::backend::functions {

std::expected<nlohmann::json, http::Response> FunctionCall::json_body() const {
  auto body = http::read_json_object(request);
  if (!body) return std::unexpected(failure(400, "the request body must be a JSON object"));
  return std::move(*body);
}

http::Response failure(int status, std::string_view message) {
  return http::Response::json(status, {{"error", message}});
}

http::Response database_failure(const db::Error& error, const FunctionCall& call) {
  const auto api = rest::from_database(error, call.caller.role == "anon");
  // The status comes from the table API's mapping, the text from the database error itself.
  return failure(api.status, error.message);
}

bool is_signed_in_user(const db::Caller& caller) {
  const auto subject = caller.claims.find("sub");
  return caller.role == "authenticated" && subject != caller.claims.end() && subject->is_string();
}

std::optional<std::string> text_field(const nlohmann::json& body, std::string_view name) {
  const auto it = body.find(name);
  if (it == body.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

void Registry::add(std::string name, Function function) {
  // The name is copied into the map, not moved, because the exception text still needs it. On a
  // duplicate the first function stays registered.
  if (!functions_.emplace(name, std::move(function)).second) {
    throw std::logic_error("server function " + name + " is registered twice");
  }
}

const Function* Registry::find(std::string_view name) const {
  const auto it = functions_.find(name);
  // The pointer leads into a map node, so later additions do not invalidate it.
  return it == functions_.end() ? nullptr : &it->second;
}

}  // namespace reelmark::backend::functions
