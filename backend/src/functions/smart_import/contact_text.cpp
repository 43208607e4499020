/*
 * Turns pasted text or a table into contacts, and contacts into JSON and back. read_contacts tries
 * read_table first, which needs rows under a header with a name or first-name column. Failing
 * that, read_lines goes line by line, sorts the parts of each line into role, name and notes with
 * role_of and name_like, and lets a line without a name complete the contact above it.
 * contact_from_json puts its values through the checks the table cells get, so both give the same
 * kinds of type, currency and unit. Nothing is kept between calls.
 */
#include "functions/smart_import/contact_text.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <span>

#include "functions/smart_import/csv_rows.hpp"
#include "functions/smart_import/text_scan.hpp"

namespace reelmark::backend::functions::smart_import {
namespace {

using nlohmann::json;

// The part of a line past this length is skipped, not read as a further line, because read_lines
// moves on to the next line break.
constexpr std::size_t kMaxLine = 2000;
constexpr std::size_t kMaxField = 500;
constexpr std::size_t kMaxNotes = 2000;
constexpr std::size_t kMaxPhone = 64;
constexpr std::size_t kMaxParts = 20;

// The role suggestions of the page's forms, and the short forms crew lists use for them.
constexpr std::array<std::string_view, 55> kCrewRoles{"1st AC",
                                                      "1st AD",
                                                      "2nd AC",
                                                      "2nd AD",
                                                      "2nd Unit Director",
                                                      "3rd AD",
                                                      "Animal Wrangler",
                                                      "Armourer",
                                                      "Art Director",
                                                      "Best Boy Electric",
                                                      "Best Boy Grip",
                                                      "Boom Operator",
                                                      "Camera Operator",
                                                      "Catering",
                                                      "Colorist",
                                                      "Composer",
                                                      "Costume Designer",
                                                      "Craft Services",
                                                      "DIT",
                                                      "Director",
                                                      "Director of Photography",
                                                      "Dolly Grip",
                                                      "Editor",
                                                      "Electrician",
                                                      "Executive Producer",
                                                      "Gaffer",
                                                      "Grip",
                                                      "Hair & Makeup Artist",
                                                      "Hair Department Head",
                                                      "Key Grip",
                                                      "Leadman",
                                                      "Line Producer",
                                                      "Location Manager",
                                                      "Location Scout",
                                                      "Makeup Department Head",
                                                      "Medic",
                                                      "Producer",
                                                      "Production Assistant",
                                                      "Production Coordinator",
                                                      "Production Designer",
                                                      "Props Master",
                                                      "SFX Makeup",
                                                      "Script Supervisor",
                                                      "Set Decorator",
                                                      "Set Dresser",
                                                      "Sound Mixer",
                                                      "Sound Utility",
                                                      "Steadicam Operator",
                                                      "Stunt Coordinator",
                                                      "Transport Captain",
                                                      "Unit Manager",
                                                      "UPM",
                                                      "VFX Supervisor",
                                                      "Wardrobe Assistant",
                                                      "Wardrobe Supervisor"};
constexpr std::array<std::string_view, 18> kCrewAliases{"DP",
                                                        "DOP",
                                                        "Cinematographer",
                                                        "AD",
                                                        "AC",
                                                        "PA",
                                                        "Sound Recordist",
                                                        "Makeup Artist",
                                                        "MUA",
                                                        "Stylist",
                                                        "Hair Stylist",
                                                        "Writer",
                                                        "Screenwriter",
                                                        "Runner",
                                                        "Driver",
                                                        "Photographer",
                                                        "Focus Puller",
                                                        "Camera Assistant"};
// These decide "cast" both for a role, in role_of, and for the value of a type column, in
// type_value.
constexpr std::array<std::string_view, 9> kCastWords{
    "actor", "actress", "cast", "talent", "performer", "extra", "lead", "background", "stunt double"};
// Words that announce a value. A part that is nothing but one of them is dropped by read_lines and
// is refused as a name by name_like.
constexpr std::array<std::string_view, 18> kLabels{
    "name", "full name", "email", "e-mail", "mail", "phone",    "mobile", "mob",  "cell",
    "tel",  "m",         "e",     "p",      "t",    "position", "role",   "rate", "notes"};
// One of these anywhere in a part stops it from being a name: "Camera Department" is two words of
// letters, yet "department" rules it out.
constexpr std::array<std::string_view, 14> kHeadingWords{
    "department", "departments", "dept", "list", "crew",       "contacts", "contact",
    "sheet",      "call",        "team", "unit", "production", "page",     "schedule"};

// The form in which words are compared: "  Key   Grip " becomes "key grip". Only runs of the space
// character are folded into one.
std::string collapsed_lower(std::string_view text) {
  std::string out;
  for (const char c : lowered(trimmed(text))) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out += c;
  }
  return out;
}

// Compares without regard to case or repeated spaces. Only the case of the list's entries is
// levelled, so an entry must be written with single spaces and none at its ends, or it can't
// match.
template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& words, std::string_view text) {
  const auto key = collapsed_lower(text);
  return std::ranges::any_of(words, [&](std::string_view word) { return lowered(word) == key; });
}

// Splits at spaces alone and gives no empty words, so callers may use front() on each word.
std::vector<std::string> words_of(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(std::move(word));
      // A moved-from string holds an unspecified value; clear() makes it empty for the next word.
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Looks for the needle as an unbroken run in the same order: {key, grip, b, unit} holds {key,
// grip} but not {key, unit}. An empty needle matches nothing.
bool contains_words(const std::vector<std::string>& haystack, const std::vector<std::string>& needle) {
  if (needle.empty() || needle.size() > haystack.size()) return false;
  for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
    if (std::equal(needle.begin(), needle.end(), haystack.begin() + static_cast<std::ptrdiff_t>(i)))
      return true;
  }
  return false;
}

// A recognised role: the text to store, and whether it makes the person cast; otherwise they are
// crew.
struct Role {
  std::string text;
  bool cast;
};

// The role a part names: a known role written alone takes the known spelling; a part that holds a
// known role of two or more words among other words ("Key Grip B unit") keeps its own words. A
// one-word role inside other words is left alone: surnames such as Grip or Driver are names.
std::optional<Role> role_of(std::string_view part) {
  const auto key = collapsed_lower(part);
  if (key.size() > 80) return std::nullopt;
  // Cast words are tried before the crew lists and keep the spelling of the text, where an exact
  // crew match takes the spelling of the list.
  if (one_of(kCastWords, key)) return Role{trimmed(part), true};
  const auto words = words_of(key);
  std::optional<std::string_view> contained;
  for (const auto& list :
       {std::span<const std::string_view>(kCrewRoles), std::span<const std::string_view>(kCrewAliases)}) {
    for (const auto role : list) {
      const auto role_key = lowered(role);
      if (role_key == key) return Role{std::string(role), false};
      const auto role_words = words_of(role_key);
      // A match inside other words is only remembered, so that an exact match later in either list
      // still wins. "Key Grip B unit" has four words and holds "Key Grip", so it counts; a part of
      // more than five words is taken for a sentence and does not.
      if (role_words.size() > 1 && words.size() <= 5 && contains_words(words, role_words) &&
          (!contained || role.size() > contained->size())) {
        contained = role;
      }
    }
  }
  if (contained) return Role{trimmed(part), false};
  return std::nullopt;
}

// Bytes from 0x80 up belong to UTF-8 letters such as the é in "José" and are let through
// unchecked. The parameter is unsigned because isalpha is undefined for negative values.
bool is_name_char(unsigned char c) {
  return std::isalpha(c) || c >= 0x80 || c == '\'' || c == '-' || c == '.' || c == ' ';
}

// Whether a part reads as a person's name: one to five words of letters, none of them a heading.
bool name_like(std::string_view part, bool alone) {
  if (part.empty() || part.size() > 100) return false;
  if (!std::ranges::all_of(part, [](char c) { return is_name_char(static_cast<unsigned char>(c)); }))
    return false;
  const auto words = words_of(part);
  if (words.empty() || words.size() > 5) return false;
  // A single word alone on its line is more often a heading ("CAMERA") than a person.
  if (alone && words.size() < 2) return false;
  for (const auto& word : words) {
    const auto first = static_cast<unsigned char>(word.front());
    // Each word has to start with a letter, so a lone dash or dot between spaces does not pass as
    // a word of a name.
    if (!(std::isalpha(first) || first >= 0x80)) return false;
    if (one_of(kHeadingWords, word)) return false;
  }
  return !one_of(kLabels, part);
}

std::string capped(std::string_view text, std::size_t limit) { return cut_to(text, limit); }

// The first value found stays; later ones are ignored. An empty value leaves the field open for
// the next.
void fill(std::optional<std::string>& field, std::optional<std::string> value) {
  if (!field && value) field = std::move(value);
}

// Amount, currency and unit are taken together or not at all, so a second rate cannot lend its
// currency to the first one's amount.
void apply_rate(ExtractedContact& contact, const std::optional<PayRate>& rate) {
  if (!rate || contact.pay_rate_amount) return;
  contact.pay_rate_amount = rate->amount;
  contact.pay_rate_currency = rate->currency;
  contact.pay_rate_unit = rate->unit;
}

std::optional<std::string> type_for(const std::optional<Role>& role) {
  if (!role) return std::nullopt;
  return role->cast ? "cast" : "crew";
}

// Each line either starts a contact, when a name is found in it, or adds details to the contact
// before it. "Ana Lopez" followed by a line "Gaffer" gives one contact with the role Gaffer and
// the type crew.
std::vector<ExtractedContact> read_lines(std::string_view text) {
  std::vector<ExtractedContact> contacts;
  std::size_t start = 0;
  while (start < text.size() && contacts.size() < kMaxContacts) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, std::min(end - start, kMaxLine)));
    // Steps over the line break. For a last line without one, start ends up past the size of the
    // text and the loop stops.
    start = end + 1;

    // E-mail, rate and phone are looked for in the whole line, before it is split into parts.
    auto email = take_email(line);
    const auto rate = take_pay_rate(line);
    auto phone = take_phone(line);
    std::optional<Role> role;
    std::optional<std::string> name;
    bool cast_marked = false;
    std::vector<std::string> rest;
    auto parts = split_parts(line);
    // A person's line has a handful of parts; a long run of them is a table this reading does not know.
    if (parts.size() > kMaxParts) parts.resize(kMaxParts);
    // Any of these shows that the line is about a person, so a single word may then be the name.
    // Without them "CAMERA" is refused by name_like and the line adds nothing.
    const bool details = email || rate || phone || parts.size() > 1;
    for (const auto& part : parts) {
      if (one_of(kLabels, part)) continue;
      // "Ana Lopez as Detective Hale": the person plays a part.
      if (const auto as = lowered(part).find(" as "); !name && as != std::string::npos) {
        const auto person = trimmed(std::string_view(part).substr(0, as));
        // Passing false lets a single word through: in "Ana as Hale" the " as " already shows that
        // a person is meant.
        if (name_like(person, false)) {
          name = person;
          cast_marked = true;
          rest.push_back("As " + trimmed(std::string_view(part).substr(as + 4)));
          continue;
        }
      }
      // Roles must be tried before names, because "Key Grip" is also two words of letters and
      // would pass name_like.
      if (!role) {
        if (auto found = role_of(part)) {
          role = std::move(found);
          continue;
        }
      }
      if (!name && name_like(part, !details)) {
        name = part;
        continue;
      }
      // What is neither role nor name is kept for the notes, which only a line with a name writes.
      rest.push_back(part);
    }

    if (name) {
      ExtractedContact contact{.full_name = capped(*name, kMaxField)};
      if (role) contact.default_role = capped(role->text, kMaxField);
      // Playing a part outweighs a crew role named on the same line.
      contact.contact_type = cast_marked ? std::optional<std::string>("cast") : type_for(role);
      contact.email = std::move(email);
      if (phone) contact.phone = capped(*phone, kMaxPhone);
      apply_rate(contact, rate);
      std::string notes;
      for (const auto& part : rest) notes += (notes.empty() ? "" : "; ") + part;
      if (!notes.empty()) contact.notes = capped(std::move(notes), kMaxNotes);
      contacts.push_back(std::move(contact));
    } else if (!contacts.empty() && (email || phone || rate || role)) {
      auto& above = contacts.back();
      fill(above.email, std::move(email));
      if (phone) fill(above.phone, capped(*phone, kMaxPhone));
      apply_rate(above, rate);
      if (role && !above.default_role) {
        above.default_role = capped(role->text, kMaxField);
        // The type follows the role but does not replace one already set, so a person marked as
        // playing a part stays cast.
        fill(above.contact_type, type_for(role));
      }
    }
  }
  return contacts;
}

// A mobile number is the one a crew list wants; another phone column serves only without one.
enum class Column { none, name, first, last, role, email, mobile, phone, type, rate, currency, unit, notes };

// The words of a header, lower case, e-mail written as one word: "E-mail 2 Address" gives
// email, 2 and address.
std::vector<std::string> header_words(std::string_view header) {
  auto text = lowered(header);
  // The hyphen has to go before the loop below turns it into a space, which would split the word
  // into e and mail. After the erase the text at this position reads "email", so the search moves
  // on and ends.
  for (auto at = text.find("e-mail"); at != std::string::npos; at = text.find("e-mail", at))
    text.erase(at + 1, 1);
  for (auto& c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = ' ';
  }
  return words_of(text);
}

// Address-book exports name their columns in words ("Mobile Phone", "Business Phone 2",
// "Phone 1 - Value", "E-mail 2 Address"); a column whose words say what sort of number or
// address the next column holds ("Phone 1 - Type", "E-mail Display Name"), or a fax or pager,
// holds no phone or e-mail itself.
Column column_by_words(std::string_view header) {
  const auto words = header_words(header);
  const auto has = [&](std::initializer_list<std::string_view> list) {
    return std::ranges::any_of(words, [&](const std::string& word) {
      return std::ranges::find(list, std::string_view(word)) != list.end();
    });
  };
  // This test comes first because such headers also hold the words looked for below: "Phone 1 -
  // Type" has phone in it, but its cells hold a word such as "work".
  if (has({"type", "label", "kind", "display", "fax", "pager", "assistant", "assistants"}))
    return Column::none;
  // Mobile goes before phone, since "Mobile Phone" holds both words.
  if (has({"mobile", "cell", "cellphone", "mob"})) return Column::mobile;
  if (has({"phone", "telephone", "tel"})) return Column::phone;
  if (has({"email", "mail"})) return Column::email;
  return Column::none;
}

// Compares the header with everything but letters and digits taken out, so "First Name",
// "first_name" and "FIRST-NAME" all give firstname. Only a header without an exact match is judged
// by its words.
Column column_of(std::string_view header) {
  std::string key;
  for (const char c : lowered(header)) {
    if (std::isalnum(static_cast<unsigned char>(c))) key += c;
  }
  struct Name {
    std::string_view key;
    Column column;
  };
  // Keys must be lower case letters and digits only, the form key has above; a key with a space or
  // hyphen would never match.
  static constexpr std::array<Name, 39> names{{
      {"name", Column::name},         {"fullname", Column::name},      {"contact", Column::name},
      {"contactname", Column::name},  {"person", Column::name},        {"crewname", Column::name},
      {"castname", Column::name},     {"actor", Column::name},         {"firstname", Column::first},
      {"first", Column::first},       {"givenname", Column::first},    {"lastname", Column::last},
      {"last", Column::last},         {"surname", Column::last},       {"familyname", Column::last},
      {"role", Column::role},         {"position", Column::role},      {"title", Column::role},
      {"job", Column::role},          {"jobtitle", Column::role},      {"defaultrole", Column::role},
      {"email", Column::email},       {"emailaddress", Column::email}, {"mail", Column::email},
      {"phone", Column::phone},       {"mobile", Column::mobile},      {"cell", Column::mobile},
      {"tel", Column::phone},         {"telephone", Column::phone},    {"phonenumber", Column::phone},
      {"type", Column::type},         {"contacttype", Column::type},   {"rate", Column::rate},
      {"payrate", Column::rate},      {"dayrate", Column::rate},       {"payrateamount", Column::rate},
      {"currency", Column::currency}, {"unit", Column::unit},          {"notes", Column::notes},
  }};
  for (const auto& name : names) {
    if (name.key == key) return name.column;
  }
  if (key == "payratecurrency") return Column::currency;
  if (key == "payrateunit" || key == "rateunit" || key == "per") return Column::unit;
  if (key == "note" || key == "comments") return Column::notes;
  if (key == "displayname") return Column::name;
  // Takes the header as written, because key has lost the gaps between its words.
  return column_by_words(header);
}

// Accepts "cast", "crew" and "both", and turns a cast word such as "Actress" into "cast". Any
// other text gives no type.
std::optional<std::string> type_value(std::string_view text) {
  const auto key = collapsed_lower(text);
  if (key == "cast" || key == "crew" || key == "both") return key;
  if (one_of(kCastWords, key)) return "cast";
  return std::nullopt;
}

// Keeps digits and full stops only: "$1,200.50" becomes 1200.50. A sign is dropped with the rest,
// so the result is not negative.
std::optional<double> amount_value(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || c == '.') digits += c;
  }
  double amount = 0;
  const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), amount);
  // The whole of digits must be used up. "1.200.50" stops at its second full stop and gives
  // nothing, not 1.2.
  if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size())
    return std::nullopt;
  return amount;
}

// A blank cell becomes no value, which leaves the field open when fill() meets the next column of
// the same kind.
std::optional<std::string> present(std::string_view text, std::size_t limit) {
  auto value = capped(text, limit);
  if (value.empty()) return std::nullopt;
  return value;
}

// No value means that the text is not a contact table and is to be read as lines. An empty list
// means that it is a table without a usable row, and the line reading is then not tried.
std::optional<std::vector<ExtractedContact>> read_table(std::string_view text) {
  const char delimiter = detect_delimiter(text);
  if (delimiter == '\0') return std::nullopt;
  const auto rows = read_rows(text, delimiter);
  if (rows.size() < 2) return std::nullopt;
  std::vector<Column> columns;
  for (const auto& header : rows.front()) columns.push_back(column_of(header));
  // Guards against lists that merely contain a delimiter: their first row names no such column, so
  // they go to read_lines. A last-name column alone is not enough.
  const bool named =
      std::ranges::any_of(columns, [](Column c) { return c == Column::name || c == Column::first; });
  if (!named) return std::nullopt;

  std::vector<ExtractedContact> contacts;
  for (std::size_t r = 1; r < rows.size() && contacts.size() < kMaxContacts; ++r) {
    ExtractedContact contact;
    std::string first;
    std::string last;
    std::optional<std::string> mobile;
    // A row may be shorter or longer than the header; cells beyond either end are ignored.
    for (std::size_t c = 0; c < rows[r].size() && c < columns.size(); ++c) {
      std::string value = rows[r][c];
      switch (columns[c]) {
        case Column::name:
          contact.full_name = value;
          break;
        case Column::first:
          first = value;
          break;
        case Column::last:
          last = value;
          break;
        case Column::role:
          contact.default_role = present(value, kMaxField);
          break;
        // Of several e-mail or phone columns the first filled one counts, a mobile before others.
        case Column::email:
          fill(contact.email, take_email(value));
          break;
        case Column::mobile:
          fill(mobile, present(value, kMaxPhone));
          break;
        case Column::phone:
          fill(contact.phone, present(value, kMaxPhone));
          break;
        case Column::type:
          contact.contact_type = type_value(value);
          break;
        case Column::rate: {
          // A copy goes to take_pay_rate so that value is still whole for amount_value. A bare
          // "450" that is not read as a rate becomes the amount, and currency and unit can come
          // from columns of their own.
          std::string cell = value;
          if (auto rate = take_pay_rate(cell)) {
            apply_rate(contact, rate);
          } else {
            contact.pay_rate_amount = amount_value(value);
          }
          break;
        }
        case Column::currency:
          contact.pay_rate_currency = currency_code(trimmed(value));
          break;
        case Column::unit:
          contact.pay_rate_unit = rate_unit(value);
          break;
        case Column::notes:
          contact.notes = present(value, kMaxNotes);
          break;
        case Column::none:
          break;
      }
    }
    // Done after the whole row, so a mobile number wins whether its column stands before or after
    // the other phone column.
    if (mobile) contact.phone = std::move(mobile);
    // A full-name column goes before the two halves. Trimming removes the joining space when one
    // half is missing: "Ana" with no last name stays "Ana".
    if (contact.full_name.empty()) contact.full_name = trimmed(first + " " + last);
    // A row without any name is skipped and does not count towards kMaxContacts.
    if (contact.full_name.empty()) continue;
    contact.full_name = capped(contact.full_name, kMaxField);
    // Waits for the end of the row, because a type column may stand to the right of the role.
    // "Gaffer" gives crew and "Actor" cast; a role that role_of does not know leaves the type
    // open.
    if (!contact.contact_type && contact.default_role)
      contact.contact_type = type_for(role_of(*contact.default_role));
    // A currency or unit says nothing without an amount, as in a row whose rate cell is blank.
    if (!contact.pay_rate_amount) {
      contact.pay_rate_currency.reset();
      contact.pay_rate_unit.reset();
    }
    contacts.push_back(std::move(contact));
  }
  return contacts;
}

// A missing key, a value that is not a string and an empty text all give no value. A number is not
// turned into text, so a phone sent as a number is left out.
std::optional<std::string> text_of(const json& object, const char* name, std::size_t limit) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  auto text = capped(it->get<std::string>(), limit);
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

std::vector<ExtractedContact> read_contacts(std::string_view text) {
  // Even an empty table is an answer here; only a text that is no table falls through to the
  // lines.
  if (auto table = read_table(text)) return std::move(*table);
  return read_lines(text);
}

// full_name is always written, the other fields only when they are set, so the reader sees a
// missing key and never a null.
json to_json(const ExtractedContact& contact) {
  json out = {{"full_name", contact.full_name}};
  const auto put = [&](const char* name, const std::optional<std::string>& value) {
    if (value) out[name] = *value;
  };
  put("default_role", contact.default_role);
  put("contact_type", contact.contact_type);
  put("email", contact.email);
  put("phone", contact.phone);
  if (contact.pay_rate_amount) out["pay_rate_amount"] = *contact.pay_rate_amount;
  put("pay_rate_currency", contact.pay_rate_currency);
  put("pay_rate_unit", contact.pay_rate_unit);
  put("notes", contact.notes);
  return out;
}

// Only a value that is no object or has no name is refused as a whole. Any other field that fails
// its check is left out, and the contact is kept.
std::optional<ExtractedContact> contact_from_json(const json& value) {
  if (!value.is_object()) return std::nullopt;
  auto name = text_of(value, "full_name", kMaxField);
  if (!name) return std::nullopt;
  ExtractedContact contact{.full_name = std::move(*name)};
  contact.default_role = text_of(value, "default_role", kMaxField);
  // Type, e-mail, currency and unit go through the readers used for table cells, so free wording
  // from the sender is not passed on in these fields.
  if (auto type = text_of(value, "contact_type", 10)) contact.contact_type = type_value(*type);
  if (auto email = text_of(value, "email", kMaxField)) contact.email = take_email(*email);
  contact.phone = text_of(value, "phone", kMaxPhone);
  // The amount must be a JSON number, finite and not negative; "450" in quotes is ignored.
  // Currency and unit are read inside this branch, which keeps the rule of read_table that neither
  // stands without an amount.
  if (const auto it = value.find("pay_rate_amount");
      it != value.end() && it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= 0) {
    contact.pay_rate_amount = it->get<double>();
    if (auto code = text_of(value, "pay_rate_currency", 3)) contact.pay_rate_currency = currency_code(*code);
    if (auto unit = text_of(value, "pay_rate_unit", 10)) contact.pay_rate_unit = rate_unit(*unit);
  }
  contact.notes = text_of(value, "notes", kMaxNotes);
  return contact;
}

}  // namespace reelmark::backend::functions::smart_import
