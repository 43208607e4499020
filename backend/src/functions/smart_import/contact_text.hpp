#pragma once
// The import's own reading of pasted text and CSV into contacts, without a model.
//
// A CSV whose first row names its columns (Name or First/Last name, Role, Email, Phone, Type,
// Rate, Currency, Unit, Notes in their usual spellings) is read by column. Any other text is read
// line by line: each line's e-mail address, pay rate and phone number are recognised by their
// shape, a part that is a known film role becomes the role, and the first part that reads as a
// person's name becomes the name. A line with details but no name adds them to the contact above
// it (contact sheets often put the name, the role and the number on lines of their own).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace reelmark::backend::functions::smart_import {

struct ExtractedContact {
  std::string full_name{};
  std::optional<std::string> default_role{};
  std::optional<std::string> contact_type{};  // "cast", "crew" or "both"
  std::optional<std::string> email{};
  std::optional<std::string> phone{};
  std::optional<double> pay_rate_amount{};
  std::optional<std::string> pay_rate_currency{};
  std::optional<std::string> pay_rate_unit{};  // "hour", "day" or "flat"
  std::optional<std::string> notes{};

  bool operator==(const ExtractedContact&) const = default;
};

// At most this many contacts come from one import.
inline constexpr std::size_t kMaxContacts = 2000;

[[nodiscard]] std::vector<ExtractedContact> read_contacts(std::string_view text);

// The contact as the function answers it: only the fields that were found.
[[nodiscard]] nlohmann::json to_json(const ExtractedContact& contact);

// The contact fields of one object of a model's answer, each checked for its kind and length;
// none when it has no usable name.
[[nodiscard]] std::optional<ExtractedContact> contact_from_json(const nlohmann::json& value);

}  // namespace reelmark::backend::functions::smart_import
