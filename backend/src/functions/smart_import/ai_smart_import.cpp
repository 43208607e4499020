/*
 * Reads contacts or gear out of one posted piece of content, through the model when it has a URL
 * and through the text readers otherwise. ai_smart_import checks the caller and the body, then
 * picks the way. Both ways end in contacts_answer or gear_answer, so the page gets the same shape
 * from either. The model's reply first passes through picked(), which rebuilds it entry by entry.
 */
#include "functions/smart_import/ai_smart_import.hpp"

#include <spdlog/spdlog.h>

#include "functions/ai_usage.hpp"
#include "functions/smart_import/contact_text.hpp"
#include "functions/smart_import/gear_text.hpp"
#include "functions/smart_import/text_scan.hpp"

namespace reelmark::backend::functions {
namespace {

using nlohmann::json;

const char* const kImagesNeedModel =
    "Images and PDFs need the import model, and this server has none. Paste the text or upload a CSV "
    "file instead.";

json contacts_answer(const std::vector<smart_import::ExtractedContact>& contacts) {
  json list = json::array();
  for (const auto& contact : contacts) list.push_back(smart_import::to_json(contact));
  return {{"contacts", std::move(list)}};
}

// Without a name the key package_name is left out, not sent as null.
json gear_answer(const std::vector<smart_import::GearItem>& items, const std::optional<std::string>& name) {
  json list = json::array();
  for (const auto& item : items) list.push_back(smart_import::to_json(item));
  json answer = {{"items", std::move(list)}};
  if (name) answer["package_name"] = *name;
  return answer;
}

// The model's answer reduced to the fields the page reads, each checked.
json picked(const json& answer, bool contacts_mode) {
  // find() on an answer that is not an object gives end(), so a reply of the wrong kind becomes an
  // empty list and not an error.
  const auto list = answer.find(contacts_mode ? "contacts" : "items");
  if (contacts_mode) {
    std::vector<smart_import::ExtractedContact> contacts;
    if (list != answer.end() && list->is_array()) {
      for (const auto& value : *list) {
        // The cap counts accepted contacts: an entry that contact_from_json refuses is skipped and
        // takes no place.
        if (contacts.size() == smart_import::kMaxContacts) break;
        if (auto contact = smart_import::contact_from_json(value)) contacts.push_back(std::move(*contact));
      }
    }
    return contacts_answer(contacts);
  }
  std::vector<smart_import::GearItem> items;
  if (list != answer.end() && list->is_array()) {
    for (const auto& value : *list) {
      if (items.size() == smart_import::kMaxGearItems) break;
      if (auto item = smart_import::gear_from_json(value)) items.push_back(std::move(*item));
    }
  }
  std::optional<std::string> name;
  // A package name of another kind, or an empty one, is dropped while the items are kept.
  if (const auto it = answer.find("package_name"); it != answer.end() && it->is_string()) {
    auto text = smart_import::cut_to(it->get<std::string>(), 120);
    if (!text.empty()) name = std::move(text);
  }
  return gear_answer(items, name);
}

}  // namespace

http::Response ai_smart_import(const FunctionCall& call, const brief::ModelSettings& model) {
  if (!is_signed_in_user(call.caller)) return failure(401, "sign in to import contacts or gear");
  auto body = call.json_body();
  if (!body) return body.error();
  const auto mode = text_field(*body, "mode");
  const auto content = text_field(*body, "content");
  const auto content_type = text_field(*body, "content_type");
  // A missing field is unequal to both words, so it is refused here and mode can be dereferenced
  // below.
  if (mode != "contacts" && mode != "gear") return failure(400, "mode must be contacts or gear");
  if (content_type != "text" && content_type != "image")
    return failure(400, "content_type must be text or image");
  if (!content || smart_import::trimmed(*content).empty()) return failure(400, "content is required");
  if (content->size() > kMaxSmartImportBytes) return failure(413, "the content is larger than 8 MB");
  const bool contacts_mode = *mode == "contacts";
  const bool image = *content_type == "image";

  // Without a model an image is refused before either reader runs, since both take plain text.
  if (model.url.empty()) {
    if (image) return failure(422, kImagesNeedModel);
    if (contacts_mode)
      return http::Response::json(200, contacts_answer(smart_import::read_contacts(*content)));
    return http::Response::json(200, gear_answer(smart_import::read_gear(*content), std::nullopt));
  }
  auto answer =
      brief::ask_model(model, {{"mode", *mode}, {"content", *content}, {"content_type", *content_type}});
  if (!answer) {
    spdlog::warn("ai-smart-import: {}", answer.error());
    return failure(502, "The import model could not read the content. Try again, or paste the text instead.");
  }
  // Reached only once the model has answered, so a failed call is not recorded here.
  record_ai_call(call, "smart_import", *answer);
  return http::Response::json(200, picked(*answer, contacts_mode));
}

}  // namespace reelmark::backend::functions
