/*
 * Checks raw gear records and rewrites the good ones into the field names and units the import
 * expects. For each record the main function finds a name, and clean_record then reads each known
 * field through a helper for numbers, texts or lists. The helpers return an error text for a wrong
 * value and nothing for an absent one, so a single wrong value normally refuses the whole record.
 * Unknown fields are not copied. Refusals are collected as readable messages up to a limit, and
 * the rest are only counted.
 */
#include "functions/gear/seed_records.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <expected>
#include <map>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "functions/gear/gear_names.hpp"

namespace reelmark::backend::functions::gear {
namespace {

using nlohmann::json;

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// One row per optional text field that is copied under its own name; max is in bytes, so accented
// letters use up more than one.
struct TextField {
  std::string_view key;
  std::size_t max;
};
constexpr std::array<TextField, 8> kTexts{{{"subcategory", 80},
                                           {"brand", 120},
                                           {"model", 120},
                                           {"voltage_range", 120},
                                           {"dimensions_mm", 120},
                                           {"mount_connector", 200},
                                           {"connector_type", 200},
                                           {"notes", 4000}}};
constexpr std::array<std::string_view, 6> kNumbers{"weight_kg",    "weight_lbs",   "power_watts",
                                                   "amps_at_120v", "amps_at_240v", "amps_dc"};
// Exclusive: a value of exactly 1000000 is refused.
constexpr double kMaxNumber = 1e6;
constexpr double kKgToLbs = 2.20462;
constexpr std::size_t kMaxListItems = 20;

// At most max bytes of a UTF-8 text, never cutting a character in two.
std::string cut_utf8(const std::string& text, std::size_t max) {
  // The byte at max is the first one cut off. If it continues a character, the cut moves back to
  // that character's start: "aé" cut at 2 would split the é, so it becomes "a…". The ellipsis
  // comes on top of max.
  if (text.size() <= max) return text;
  while (max > 0 && (static_cast<unsigned char>(text[max]) & 0xC0) == 0x80) --max;
  return text.substr(0, max) + "…";
}

double rounded(double value, int places) {
  const double scale = std::pow(10.0, places);
  return std::round(value * scale) / scale;
}

// A number, a numeric text or nothing (absent, null, blank text); an error for anything else.
std::expected<std::optional<double>, std::string> number_of(const json& record, std::string_view key) {
  const auto it = record.find(key);
  if (it == record.end() || it->is_null()) return std::nullopt;
  double value = 0;
  if (it->is_number()) {
    value = it->get<double>();
  } else if (it->is_string()) {
    const auto text = trimmed(it->get_ref<const std::string&>());
    if (text.empty()) return std::nullopt;
    // The whole text must be consumed, so "12.5" passes and "12 kg" is refused. Parsing ignores
    // the locale, so the decimal sign is always a dot.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
      return std::unexpected(fmt::format("{} must be a number", key));
    }
  } else {
    return std::unexpected(fmt::format("{} must be a number", key));
  }
  // from_chars also accepts texts such as "inf" and "nan", so the finite test is needed for texts
  // and not only for overflow.
  if (!std::isfinite(value) || value < 0 || value >= kMaxNumber) {
    return std::unexpected(fmt::format("{} must be a number from 0 to 1000000", key));
  }
  return value;
}

// A text up to max characters (bytes of UTF-8), or nothing when absent or blank.
std::expected<std::optional<std::string>, std::string> text_of(const json& record, std::string_view key,
                                                               std::size_t max) {
  // The result has three states: an error, a success holding nothing, and a success holding a
  // text. Callers must test the outer one before the inner one.
  const auto it = record.find(key);
  if (it == record.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) return std::unexpected(fmt::format("{} must be a text", key));
  auto text = trimmed(it->get_ref<const std::string&>());
  if (text.empty()) return std::nullopt;
  if (text.size() > max) return std::unexpected(fmt::format("{} is longer than {} characters", key, max));
  return text;
}

// A list of short texts from a JSON list or a text of separated items.
std::expected<std::vector<std::string>, std::string> list_of(const json& value, std::string_view key,
                                                             std::size_t max_length) {
  std::vector<std::string> items;
  if (value.is_string()) {
    // A single text is split at its separators, while the items of an array are taken whole, so an
    // array item may contain a slash or comma.
    items = battery_list(value.get_ref<const std::string&>());
  } else if (value.is_array()) {
    for (const auto& item : value) {
      if (!item.is_string()) return std::unexpected(fmt::format("{} must hold texts", key));
      if (auto text = trimmed(item.get_ref<const std::string&>()); !text.empty())
        items.push_back(std::move(text));
    }
  } else if (!value.is_null()) {
    return std::unexpected(fmt::format("{} must be a list or a text", key));
  }
  // Blank items are already gone by now and do not count towards the limit.
  if (items.size() > kMaxListItems)
    return std::unexpected(fmt::format("{} has more than {} items", key, kMaxListItems));
  for (const auto& item : items) {
    if (item.size() > max_length) {
      return std::unexpected(fmt::format("{} has an item longer than {} characters", key, max_length));
    }
  }
  return items;
}

// Builds a new object and leaves the input untouched; a field that is absent or blank is left out
// of it and not written as null.
std::expected<json, std::string> clean_record(const json& record, const std::string& name) {
  if (name.size() > 300) return std::unexpected("the name is longer than 300 characters");
  json out = {{"name", name}};
  const auto category = text_of(record, "category", 80);
  if (!category) return std::unexpected(category.error());
  // The category is mapped to a department, so "Lens" is stored as camera; the original word
  // survives only as the subcategory filled in below.
  out["category"] = catalog_category(category->value_or("other"));
  // Without a subcategory of its own, the seed file's finer category says what kind of gear it is.
  if (*category && !record.contains("subcategory")) out["subcategory"] = **category;
  for (const auto& field : kTexts) {
    auto text = text_of(record, field.key, field.max);
    if (!text) return std::unexpected(text.error());
    if (*text) out[field.key] = std::move(**text);
  }
  // Unlike the other texts, a source that is too long or not a text is silently dropped and does
  // not refuse the record.
  if (auto source = text_of(record, "source", 40); source && *source) out["source"] = **source;
  for (const auto key : kNumbers) {
    const auto number = number_of(record, key);
    if (!number) return std::unexpected(number.error());
    if (*number) out[key] = **number;
  }
  // One weight gives the other.
  if (out.contains("weight_kg") && !out.contains("weight_lbs")) {
    // 2 kg gives 4.41 lbs, and in the other direction 10 lbs gives 4.536 kg. When both are given
    // they are kept as they are, without a comparison.
    out["weight_lbs"] = rounded(out["weight_kg"].get<double>() * kKgToLbs, 2);
  } else if (out.contains("weight_lbs") && !out.contains("weight_kg")) {
    out["weight_kg"] = rounded(out["weight_lbs"].get<double>() / kKgToLbs, 3);
  }
  // The mere presence of battery_types decides, even when it is null or empty;
  // battery_compatibility is read only when that key is absent. Error messages name
  // battery_compatibility in both cases.
  const auto batteries = record.contains("battery_types") ? record["battery_types"]
                                                          : record.value("battery_compatibility", json());
  auto battery_types = list_of(batteries, "battery_compatibility", 80);
  if (!battery_types) return std::unexpected(battery_types.error());
  if (!battery_types->empty()) out["battery_types"] = *battery_types;
  // Aliases given as one text go through the same splitting as batteries, so "A/B" becomes two
  // aliases.
  auto aliases = list_of(record.value("aliases", json()), "aliases", 200);
  if (!aliases) return std::unexpected(aliases.error());
  if (!aliases->empty()) out["aliases"] = *aliases;
  return out;
}

}  // namespace

// Compares a trimmed, lower-case key with underscores, so " Action-Camera " is looked up as
// action_camera and gives camera. An unknown or empty category gives other and is never an error.
std::string catalog_category(std::string_view seed_category) {
  static const std::map<std::string, std::string, std::less<>> kDepartments{
      {"camera", "camera"},        {"cameras", "camera"}, {"lens", "camera"},       {"lenses", "camera"},
      {"monitor", "camera"},       {"storage", "camera"}, {"media", "camera"},      {"drone", "camera"},
      {"action_camera", "camera"}, {"battery", "camera"}, {"support", "camera"},    {"light", "lighting"},
      {"lighting", "lighting"},    {"power", "lighting"}, {"electric", "lighting"}, {"grip", "grip"},
      {"audio", "sound"},          {"sound", "sound"},    {"art", "art"},           {"wardrobe", "wardrobe"},
      {"accessory", "other"},      {"other", "other"}};
  std::string key = trimmed(seed_category);
  for (auto& c : key) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == ' ' || c == '-') c = '_';
  }
  const auto it = kDepartments.find(key);
  return it == kDepartments.end() ? "other" : it->second;
}

std::vector<std::string> battery_list(std::string_view text) {
  std::vector<std::string> items;
  std::string current;
  // Ends the current item, and drops it when blank, so doubled or trailing separators add nothing.
  const auto flush = [&] {
    if (auto item = trimmed(current); !item.empty()) items.push_back(std::move(item));
    current.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ',' || c == ';' || c == '/' || c == '|') {
      flush();
    } else if (text.substr(i).starts_with(" or ")) {
      flush();
      // Skips three of the four characters of " or "; the loop skips the last. The blanks around
      // the word are required, so an "or" inside a word such as "Anton" or "Motorola" does not
      // split it.
      i += 3;
    } else {
      current.push_back(c);
    }
  }
  flush();
  return items;
}

SeedCheck check_seed_records(const json& list) {
  SeedCheck check;
  std::size_t refused = 0;
  const auto refuse = [&](std::size_t index, const std::string& name, const std::string& reason) {
    // Counting goes on past the limit, because the closing message needs the total.
    if (++refused > kMaxSeedErrors) return;
    check.errors.push_back(name.empty() ? fmt::format("Record {}: {}", index + 1, reason)
                                        : fmt::format("Record {} ({}): {}", index + 1, name, reason));
  };
  for (std::size_t index = 0; index < list.size(); ++index) {
    const auto& record = list[index];
    if (!record.is_object()) {
      refuse(index, {}, "a record must be an object");
      continue;
    }
    std::string name;
    // canonical_name is tried only when name is absent, not a text or blank.
    for (const auto* key : {"name", "canonical_name"}) {
      if (const auto it = record.find(key); it != record.end() && it->is_string()) {
        name = trimmed(it->get_ref<const std::string&>());
        if (!name.empty()) break;
      }
    }
    // A name made only of punctuation has an empty matching key and could not be found again, so
    // it is refused like a missing one.
    if (normalize_gear_name(name).empty()) {
      refuse(index, {}, "a name is required");
      continue;
    }
    auto cleaned = clean_record(record, name);
    if (!cleaned) {
      // The name is shortened for the message only, which matters for names refused for their
      // length.
      refuse(index, cut_utf8(name, 80), cleaned.error());
      continue;
    }
    check.records.push_back(std::move(*cleaned));
  }
  // With three refusals beyond the limit, the last line reads "… and 3 more refused records", so
  // errors can hold one entry more than kMaxSeedErrors.
  if (refused > kMaxSeedErrors)
    check.errors.push_back(fmt::format("… and {} more refused records", refused - kMaxSeedErrors));
  return check;
}

}  // namespace reelmark::backend::functions::gear
