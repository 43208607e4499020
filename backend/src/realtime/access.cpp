/*
 * Decides what a realtime client may do: who its token speaks for, when that token expires, which
 * rights it has on a private topic and which tables its change bindings may watch. Identity comes
 * from the HTTP gate, while topic rights and table checks are asked of SQL functions in the
 * realtime schema. The db::Caller from caller_for_token supplies the role and claims the other
 * functions use. Errors come back as message text.
 */
#include "realtime/access.hpp"

#include <charconv>

#include "http/gate.hpp"
#include "http/json_text.hpp"

namespace reelmark::backend::realtime {
namespace {

using nlohmann::json;

}  // namespace

std::expected<db::Caller, std::string> caller_for_token(const tokens::Signer& signer,
                                                        const tokens::EndedSessions& ended,
                                                        std::string_view api_key, std::string_view token) {
  // Wraps the key and token in a request with the headers an HTTP call would carry, so the gate's
  // own check decides here too.
  http::Request request;
  request.headers = {{"apikey", std::string(api_key)}, {"authorization", "Bearer " + std::string(token)}};
  auto caller = http::caller_of(request, signer, &ended, false);
  if (!caller) return std::unexpected(caller.error().message);
  return std::move(*caller);
}

std::optional<std::int64_t> expiry_of(const db::Caller& caller) {
  const auto exp = caller.claims.find("exp");
  // A missing or non-numeric exp gives nullopt, not an error; the caller has to decide what no
  // expiry means.
  if (exp == caller.claims.end() || !exp->is_number()) return std::nullopt;
  return exp->get<std::int64_t>();
}

std::string_view sub_topic(std::string_view topic) {
  constexpr std::string_view prefix = "realtime:";
  // "realtime:room1" becomes "room1"; a topic without the prefix passes unchanged.
  return topic.starts_with(prefix) ? topic.substr(prefix.size()) : topic;
}

std::expected<Rights, std::string> private_rights(db::Connection& conn, std::string_view topic,
                                                  const db::Caller& caller) {
  auto answer = conn.exec("select realtime.channel_rights($1, $2, $3::jsonb)",
                          {std::string(sub_topic(topic)), caller.role, http::json_text(caller.claims)});
  if (!answer) return std::unexpected(answer.error().message);
  const auto rights = json::parse(answer->value(0, 0), nullptr, false);
  // Denies by default: an answer that is not a JSON object, or one lacking the extension or the
  // kind, counts as false.
  const auto right = [&](const char* extension, const char* kind) {
    return rights.is_object() && rights.value(extension, json::object()).value(kind, false);
  };
  return Rights{right("broadcast", "read"), right("broadcast", "write"), right("presence", "read"),
                right("presence", "write")};
}

std::expected<std::vector<std::uint32_t>, std::string> prepare_tables(
    db::Connection& conn, const std::vector<ChangeBinding>& bindings, const db::Caller& caller) {
  std::vector<std::uint32_t> oids;
  // Handles the bindings in order and pushes one oid for each, so result i belongs to binding i.
  // The first failure ends the loop with its message, and watch calls already made are not undone
  // here.
  for (const auto& binding : bindings) {
    auto described = conn.exec(
        "select realtime.describe_table($1, array(select jsonb_array_elements_text($2::jsonb)), $3)",
        {binding.table, http::json_text(json(filter_columns(binding))), caller.role});
    if (!described) return std::unexpected(described.error().message);
    const auto table = json::parse(described->value(0, 0), nullptr, false);
    if (table.contains("error")) {
      return std::unexpected(table["error"].get<std::string>());
    }
    // The oid arrives as text: that text goes back to SQL for the watch call, and the number
    // parsed from it goes to the caller.
    const auto oid = table.value("oid", std::string());
    std::uint32_t value = 0;
    std::from_chars(oid.data(), oid.data() + oid.size(), value);
    if (auto watched = conn.exec("select realtime.watch($1::oid::regclass)", {oid}); !watched) {
      return std::unexpected(watched.error().message);
    }
    oids.push_back(value);
  }
  return oids;
}

}  // namespace reelmark::backend::realtime
