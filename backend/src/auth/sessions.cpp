/*
 * Stores sessions and their refresh tokens through the caller's transaction, so nothing here takes
 * effect unless that commits. A refresh is meant to run in order: lock_refresh_token() reads the
 * row, the caller decides, revoke_refresh_token() marks it used and issue_child_token() adds its
 * successor. The ways of ending a session differ in which rows they delete and share
 * delete_sessions(), which also reports the ids to EndedSessions.
 */
#include "auth/sessions.hpp"

#include <chrono>

#include "auth/secrets.hpp"

namespace reelmark::backend::auth {
namespace {

using json = nlohmann::json;

// The table gets the hash, and the plain token goes back to the caller, who must pass it on
// because it cannot be read again. No parent marks the first token of a session.
std::string insert_token(Tx& tx, std::string_view user_id, std::string_view session_id,
                         std::optional<std::int64_t> parent) {
  std::string token = random_token();
  tx.run(
      "insert into auth.refresh_tokens (token_hash, user_id, session_id, parent) "
      "values ($1, $2::uuid, $3::uuid, $4::bigint)",
      {sha256_hex(token), std::string(user_id), std::string(session_id),
       parent ? std::optional<std::string>(std::to_string(*parent)) : std::nullopt});
  return token;
}

// Deletes the sessions the statement names (it ends in "returning to_jsonb(id::text)").
void delete_sessions(Tx& tx, tokens::EndedSessions& ended, std::string_view sql,
                     const std::vector<db::Param>& params) {
  auto ids = tx.all(sql, params);
  if (ids.empty()) return;
  // Waits for the commit, since a rollback keeps the sessions and their access tokens must then go
  // on working. The ids move into the callback, but ended is held by reference and must outlive
  // it.
  tx.after_commit([&ended, ids = std::move(ids)] {
    const auto now = tokens::EndedSessions::Clock::now();
    for (const auto& id : ids) ended.add(id.get<std::string>(), now);
  });
}

}  // namespace

IssuedRefresh start_session(Tx& tx, std::string_view user_id, std::string_view method) {
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  // The outer braces make a one-element array, such as [{"method": "password", "timestamp":
  // 1700000000}], with the time in whole seconds.
  const json amr = json::array({{{"method", method}, {"timestamp", now}}});
  const auto session = tx.one(
      "insert into auth.sessions (user_id, amr) values ($1::uuid, $2::jsonb) "
      "returning to_jsonb(id::text)",
      {std::string(user_id), amr.dump()});
  const std::string session_id = session->get<std::string>();
  return {session_id, insert_token(tx, user_id, session_id, std::nullopt), amr};
}

// The presented token is hashed to find its row. Locking token and session makes a second request
// with the same token wait for the first transaction to end, so two requests cannot both find it
// unused. The inner join means a token without a session is not found, and a session with no
// not_after does not expire.
std::optional<json> lock_refresh_token(Tx& tx, std::string_view token) {
  return tx.one(
      "select jsonb_build_object('id', t.id, 'user_id', t.user_id, 'session_id', t.session_id, "
      "'revoked', t.revoked, 'revoked_age', extract(epoch from now() - t.revoked_at), "
      "'session_alive', s.not_after is null or s.not_after > now(), 'amr', s.amr) "
      "from auth.refresh_tokens t join auth.sessions s on s.id = t.session_id "
      "where t.token_hash = $1 for update of t, s",
      {sha256_hex(token)});
}

// Meant for a token not yet revoked: a second call would move revoked_at forward and make the
// reuse look more recent than it is.
void revoke_refresh_token(Tx& tx, std::int64_t token_id) {
  tx.run(
      "update auth.refresh_tokens set revoked = true, revoked_at = now(), updated_at = now() "
      "where id = $1::bigint",
      {std::to_string(token_id)});
}

// Takes the object that lock_refresh_token() returned. The new row points to that token's id, and
// amr is carried over, so a refreshed session still tells how the user first signed in.
IssuedRefresh issue_child_token(Tx& tx, const json& parent) {
  const std::string user_id = parent.at("user_id");
  const std::string session_id = parent.at("session_id");
  tx.run("update auth.sessions set refreshed_at = now(), updated_at = now() where id = $1::uuid",
         {session_id});
  return {session_id, insert_token(tx, user_id, session_id, parent.at("id").get<std::int64_t>()),
          parent.value("amr", json::array())};
}

// Ids are compared as text, so a malformed one matches nothing, where a cast to uuid would make
// the statement fail.
bool session_exists(Tx& tx, std::string_view session_id, std::string_view user_id) {
  return tx
      .one(
          "select to_jsonb(true) from auth.sessions where id::text = $1 "
          "and user_id::text = $2 and (not_after is null or not_after > now())",
          {std::string(session_id), std::string(user_id)})
      .has_value();
}

std::optional<LogoutScope> parse_logout_scope(std::string_view text) {
  // A request that names no scope signs the user out everywhere; an unknown word gives no value,
  // for the caller to refuse.
  if (text.empty() || text == "global") return LogoutScope::global;
  if (text == "local") return LogoutScope::local;
  if (text == "others") return LogoutScope::others;
  return std::nullopt;
}

void end_sessions(Tx& tx, tokens::EndedSessions& ended, std::string_view user_id,
                  std::string_view current_session, LogoutScope scope) {
  switch (scope) {
    case LogoutScope::global:
      return end_user_sessions(tx, ended, user_id);
    // The user_id condition keeps a session id that belongs to another account from being ended.
    case LogoutScope::local:
      return delete_sessions(tx, ended,
                             "delete from auth.sessions where user_id = $1::uuid and id::text = $2 "
                             "returning to_jsonb(id::text)",
                             {std::string(user_id), std::string(current_session)});
    case LogoutScope::others:
      return delete_sessions(tx, ended,
                             "delete from auth.sessions where user_id = $1::uuid and id::text <> $2 "
                             "returning to_jsonb(id::text)",
                             {std::string(user_id), std::string(current_session)});
  }
}

// Takes no user, so the caller must already know that this session is the one to end.
void end_session(Tx& tx, tokens::EndedSessions& ended, std::string_view session_id) {
  delete_sessions(tx, ended, "delete from auth.sessions where id = $1::uuid returning to_jsonb(id::text)",
                  {std::string(session_id)});
}

void end_user_sessions(Tx& tx, tokens::EndedSessions& ended, std::string_view user_id) {
  delete_sessions(tx, ended,
                  "delete from auth.sessions where user_id = $1::uuid returning to_jsonb(id::text)",
                  {std::string(user_id)});
}

}  // namespace reelmark::backend::auth
