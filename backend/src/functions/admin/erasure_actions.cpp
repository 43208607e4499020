// Account erasure: delete_user_account (the dry run and the erasure), remove_storage_orphans
// (the scan and the sweep), list_erasure_obligations and retry_erasure_obligation. The database
// does the work in reelmark_admin functions; this file reads the request, asks storage again
// for every file it removed once the removal has committed, and adds what the outside services
// hold (outside_erasure.cpp).
#include <string>

#include "auth/accounts.hpp"
#include "functions/admin/action_fields.hpp"
#include "functions/admin/action_groups.hpp"
#include "functions/admin/outside_erasure.hpp"

namespace reelmark::backend::functions::admin {
namespace {

using nlohmann::json;

// Checks the form of the id, so a malformed one gets a 400 before it reaches the uuid cast in the
// SQL. The error side holds a finished response that the handlers return as it is.
std::expected<std::string, http::Response> target_account_id(const json& body) {
  const auto id = text_field(body, "target_user_id");
  if (!id || !auth::is_uuid(*id))
    return std::unexpected(failure(400, "target_user_id must be an account id"));
  return *id;
}

// Of the removed files, those storage still gives out, asked in a transaction of its own after
// the one that removed them committed.
std::expected<json, http::Response> survivors_of(const FunctionCall& call, const json& removed) {
  return query_json(call, "select reelmark_admin.storage_survivors($1::jsonb)", {removed.dump()},
                    Access::read_only);
}

// The dry run asks with read-only access and adds the outside services' part, which comes from
// fixed text and not from the database.
http::Response erasure_preview(const FunctionCall& call, const std::string& user_id) {
  auto answer = query_json(call, "select reelmark_admin.account_erasure_preview($1::uuid)", {user_id},
                           Access::read_only);
  if (!answer) return answer.error();
  (*answer)["external_erasure"] = outside_erasure_preview();
  return http::Response::json(200, *answer);
}

// Erases first and checks storage afterwards. The working fields removed_objects and obligation
// are taken out of the answer and replaced by the counts, statuses and messages derived from them.
http::Response erase_account(const FunctionCall& call, const std::string& user_id,
                             const std::string& confirm_email) {
  auto answer =
      query_json(call, "select reelmark_admin.erase_account($1::uuid, $2)", {user_id, confirm_email});
  if (!answer) return answer.error();
  json& storage = (*answer)["storage_removal"];
  // A copy, because the next line erases the list from the answer while the survivors query and
  // the count still need it.
  const json removed = storage.value("removed_objects", json::array());
  storage.erase("removed_objects");
  auto survivors = survivors_of(call, removed);
  if (!survivors) return survivors.error();
  storage["executed"] = true;
  // Relies on the survivors being a subset of the removed files, as the sizes are unsigned: 5
  // removed with 2 still given out counts as 3.
  storage["removed"] = removed.size() - survivors->size();
  if (!survivors->empty()) storage["survivors"] = *survivors;
  (*answer)["external_erasure"] = outside_erasure_outcome(answer->value("obligation", json::object()));
  // The obligation may leave the answer only now that outside_erasure_outcome has read it.
  answer->erase("obligation");
  return http::Response::json(200, *answer);
}

http::Response delete_user_account(const FunctionCall& call, const json& body) {
  const auto user_id = target_account_id(body);
  if (!user_id) return user_id.error();
  // Decided before the confirmation is looked at, so a preview needs no confirm_email.
  if (bool_field(body, "dry_run")) return erasure_preview(call, *user_id);
  const auto confirm_email = text_field(body, "confirm_email");
  if (!confirm_email) return failure(400, "confirm_email is required to delete an account");
  return erase_account(call, *user_id, *confirm_email);
}

http::Response remove_storage_orphans(const FunctionCall& call, const json& body) {
  // Only a true execute sweeps; otherwise the call is just the scan.
  if (!bool_field(body, "execute")) {
    return json_from_database(call, "select reelmark_admin.orphaned_uploads()", {});
  }
  auto swept = query_json(call, "select reelmark_admin.remove_orphaned_uploads()", {});
  if (!swept) return swept.error();
  const json removed = swept->value("removed_objects", json::array());
  auto survivors = survivors_of(call, removed);
  if (!survivors) return survivors.error();
  // verified is true when storage gives out none of the swept files, which includes a sweep that
  // found nothing to remove. Unlike erase_account, survivors is present even when it is empty.
  return http::Response::json(200, {{"removed", removed.size() - survivors->size()},
                                    {"verified", survivors->empty()},
                                    {"survivors", *survivors},
                                    {"retained", swept->value("retained", json::array())}});
}

http::Response list_erasure_obligations(const FunctionCall& call, const json&) {
  auto obligations = query_json(call, "select reelmark_admin.erasure_obligations()", {}, Access::read_only);
  if (!obligations) return obligations.error();
  return http::Response::json(200, {{"obligations", *obligations}});
}

// Records the attempt and answers from the row that comes back. No outside service is contacted,
// so the retry reports settled only if the stored statuses already are.
http::Response retry_erasure_obligation(const FunctionCall& call, const json& body) {
  const auto user_id = target_account_id(body);
  if (!user_id) return user_id.error();
  auto obligation = query_json(call, "select reelmark_admin.record_erasure_attempt($1::uuid)", {*user_id});
  if (!obligation) return obligation.error();
  return http::Response::json(200, outside_erasure_retry(*obligation));
}

}  // namespace

void add_erasure_actions(AdminActions& actions) {
  actions.add("delete_user_account", delete_user_account);
  actions.add("remove_storage_orphans", remove_storage_orphans);
  actions.add("list_erasure_obligations", list_erasure_obligations);
  actions.add("retry_erasure_obligation", retry_erasure_obligation);
}

}  // namespace reelmark::backend::functions::admin
