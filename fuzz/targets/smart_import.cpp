// The smart import's own reading of what a user pastes or uploads. Input: the first line names
// the mode ("contacts" or "gear"), the rest is the text. Every contact read has a name within its
// limit, a known type and unit, and an address with an at sign; every gear item a name, a known
// department and a count from 1 to 9999; neither list grows past its cap.
#include <cstddef>
#include <cstdint>
#include <string>

#include "functions/smart_import/contact_text.hpp"
#include "functions/smart_import/gear_text.hpp"
#include "support/check.hpp"
#include "support/input.hpp"

namespace smart_import = reelmark::backend::functions::smart_import;
using namespace reelmark::fuzz;

namespace {

bool one_of(const std::optional<std::string>& value, std::initializer_list<std::string_view> allowed) {
  if (!value) return true;
  for (const auto word : allowed) {
    if (*value == word) return true;
  }
  return false;
}

void contacts(std::string_view text) {
  const auto found = smart_import::read_contacts(text);
  require(found.size() <= smart_import::kMaxContacts, "the contacts stay within their cap", text);
  for (const auto& contact : found) {
    require(!contact.full_name.empty() && contact.full_name.size() <= 500,
            "a contact has a name within its limit", text);
    require(one_of(contact.contact_type, {"cast", "crew", "both"}), "a contact's type is known", text);
    require(one_of(contact.pay_rate_unit, {"hour", "day", "flat"}), "a rate's unit is known", text);
    require(!contact.email || contact.email->find('@') != std::string::npos, "an address has an at sign",
            text);
    require(!contact.pay_rate_amount || *contact.pay_rate_amount >= 0, "a rate is not negative", text);
    const auto json = smart_import::to_json(contact);
    require(smart_import::contact_from_json(json) == contact, "a contact's answer reads back to itself",
            text);
  }
}

void gear(std::string_view text) {
  const auto items = smart_import::read_gear(text);
  require(items.size() <= smart_import::kMaxGearItems, "the items stay within their cap", text);
  for (const auto& item : items) {
    require(!item.name.empty() && item.name.size() <= 200, "an item has a name within its limit", text);
    require(item.quantity >= 1 && item.quantity <= 9999, "a count is from 1 to 9999", text);
    require(one_of(item.category, {"camera", "lighting", "grip", "sound", "art", "wardrobe", "other"}),
            "an item's department is known", text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto [mode, text] = split_once(as_text(data, size), "\n");
  if (mode == "gear") {
    gear(text);
  } else {
    contacts(text);
  }
  return 0;
}
