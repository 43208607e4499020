/*
 * Lets a guest load the shared document or patch it, each through one database statement. The body
 * and credentials are checked first, then the action picks the branch. A missing action equals
 * neither word and ends in the last 400.
 */
#include "functions/guest_document_sync.hpp"

#include "encoding/base64.hpp"
#include "functions/guest_calls.hpp"

namespace reelmark::backend::functions {
namespace {

using nlohmann::json;

// The largest JSON content and CRDT state a guest may store in one patch.
constexpr std::size_t max_content_bytes = 8 * 1024 * 1024;
// Counted in Base64 characters, four for three bytes, so the limit admits at most 12 MiB of
// decoded state.
constexpr std::size_t max_state_chars = 16 * 1024 * 1024;

}  // namespace

http::Response guest_document_sync(const FunctionCall& call) {
  auto body = call.json_body();
  if (!body) return body.error();
  auto guest = guest_of(*body);
  if (!guest) return guest.error();
  const auto action = text_field(*body, "action");

  if (action == "load") {
    const auto since = text_field(*body, "since");
    auto answer = ask_as_owner(call, "guest-document-sync",
                               "select reelmark_private.guest_document_load($1, $2, $3)::text",
                               {guest->token, guest->secret, since});
    if (!answer) return answer.error();
    return answer_or_refusal(*answer);
  }
  if (action == "patch") {
    const auto content = body->find("content");
    // A key holding null still counts as content: it dumps to the text null, and the flag sent
    // with it tells it apart from a missing key.
    const bool has_content = content != body->end();
    std::optional<std::string> content_text;
    if (has_content) {
      content_text = content->dump();
      if (content_text->size() > max_content_bytes) return failure(413, "the content is too large");
    }
    std::optional<std::string> state;
    // Unlike content, a null yjsState is treated as if it were missing.
    if (const auto given = body->find("yjsState"); given != body->end() && !given->is_null()) {
      if (!given->is_string()) return failure(400, "yjsState must be Base64 text");
      state = given->get<std::string>();
      if (state->size() > max_state_chars) return failure(413, "the document state is too large");
      // The decoded bytes are dropped, since the statement receives the original text. The length
      // test also turns away an empty string, as a padded Base64 group has four characters.
      if (state->size() < 4 || !encoding::from_base64(*state, encoding::Base64::standard)) {
        return failure(400, "yjsState must be Base64 text");
      }
    }
    if (!has_content && !state) return failure(400, "a patch needs content or yjsState");
    auto answer = ask_as_owner(
        call, "guest-document-sync",
        "select reelmark_private.guest_document_patch($1, $2, $3::jsonb, $4::boolean, $5)::text",
        {guest->token, guest->secret, content_text, std::string(has_content ? "true" : "false"), state});
    if (!answer) return answer.error();
    return answer_or_refusal(*answer);
  }
  return failure(400, "action must be \"load\" or \"patch\"");
}

}  // namespace reelmark::backend::functions
