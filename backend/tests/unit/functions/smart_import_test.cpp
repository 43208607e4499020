// The smart import's own reading, without a model: contacts out of crew lists and CSV files, gear
// out of equipment lists, and the profile-picture function's checks of what a caller sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "functions/fetch_profile_picture.hpp"
#include "functions/smart_import/contact_text.hpp"
#include "functions/smart_import/gear_text.hpp"

namespace reelmark::backend::functions::smart_import {
namespace {

using Contacts = std::vector<ExtractedContact>;

// Each text goes through read_contacts whole, and the comparison covers whole contacts. A field
// left out of an expected entry therefore has to keep its default, which makes an extra guess by
// the reader fail just as a missed value does.
TEST(SmartImportContacts, LinesGiveNamesRolesEmailsAndPhones) {
  struct Case {
    std::string text;
    Contacts expected;
  };
  // The separators vary on purpose: dash, comma, colon and pipe. Emails come out in lower case,
  // while phones keep their spacing and brackets. "$650/day" gives 650 and "day" but no currency,
  // since a dollar sign names none, whereas "AUD 80 per hour" gives all three. "Ben Ode as
  // Detective Hale" becomes cast with the part in the notes and no role, and Omar Diaz, who has
  // neither role nor details, gets no contact type.
  const std::vector<Case> cases{
      {"Jane Doe - Gaffer - jane@lights.example - 0412 345 678",
       {{.full_name = "Jane Doe",
         .default_role = "Gaffer",
         .contact_type = "crew",
         .email = "jane@lights.example",
         .phone = "0412 345 678"}}},
      {"Sam Lee, 1st AC, +61 2 9876 5432, SAM.LEE@Camera.Example",
       {{.full_name = "Sam Lee",
         .default_role = "1st AC",
         .contact_type = "crew",
         .email = "sam.lee@camera.example",
         .phone = "+61 2 9876 5432"}}},
      {"director of photography: Ana María López (02) 9876-5432",
       {{.full_name = "Ana María López",
         .default_role = "Director of Photography",
         .contact_type = "crew",
         .phone = "(02) 9876-5432"}}},
      {"Ben Ode as Detective Hale | ben@cast.example",
       {{.full_name = "Ben Ode",
         .contact_type = "cast",
         .email = "ben@cast.example",
         .notes = "As Detective Hale"}}},
      {"Mia Grip | Actor | $650/day",
       {{.full_name = "Mia Grip",
         .default_role = "Actor",
         .contact_type = "cast",
         .pay_rate_amount = 650,
         .pay_rate_unit = "day"}}},
      {"Key Grip B unit: Tom Hart, AUD 80 per hour",
       {{.full_name = "Tom Hart",
         .default_role = "Key Grip B unit",
         .contact_type = "crew",
         .pay_rate_amount = 80,
         .pay_rate_currency = "AUD",
         .pay_rate_unit = "hour"}}},
      // A contact sheet that puts the name, the role and the details on lines of their own, under
      // headings that are not people.
      {"CAMERA DEPARTMENT\nLIGHTING\nLena Park\nSteadicam Operator\nlena@example.com\n0400 111 222\n\nOmar "
       "Diaz\n",
       {{.full_name = "Lena Park",
         .default_role = "Steadicam Operator",
         .contact_type = "crew",
         .email = "lena@example.com",
         .phone = "0400 111 222"},
        {.full_name = "Omar Diaz"}}},
      // A date is not a phone, and details without a name add nothing when no contact came before.
      {"jane@x.example 2024-05-01\nDay 2 | 2024-05-01", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(read_contacts(c.text), c.expected) << c.text;
}

TEST(SmartImportContacts, CsvColumnsAreReadByTheirHeaders) {
  // The literals join into one file with CRLF line ends. The quoted notes hold a comma and doubled
  // quotes, which must come out as one field: Own van, "big" one. The row with only an email has
  // no name and gives no contact.
  const auto contacts = read_contacts(
      "First Name,Last Name,Position,E-mail,Mobile,Type,Day Rate,Currency,Notes\r\n"
      "Jo,Bloggs,Gaffer,jo@example.com,0400 000 001,,650,aud,\"Own van, \"\"big\"\" one\"\r\n"
      ",,,nobody@example.com,,,,,\r\n"
      "Kim,Ray,,not-an-email,,both,,EUR,\r\n");
  // Jo's type column is empty, so "crew" comes from having a position, and "aud" is put in
  // capitals. Kim's "not-an-email" is dropped without losing the rest of the row.
  const Contacts expected{
      {.full_name = "Jo Bloggs",
       .default_role = "Gaffer",
       .contact_type = "crew",
       .email = "jo@example.com",
       .phone = "0400 000 001",
       .pay_rate_amount = 650,
       .pay_rate_currency = "AUD",
       .notes = "Own van, \"big\" one"},
      // Without an amount neither currency nor unit is kept.
      {.full_name = "Kim Ray", .contact_type = "both"},
  };
  EXPECT_EQ(contacts, expected);
  // A header split by semicolons is recognised too, so the delimiter is not fixed to the comma.
  const auto semicolons = read_contacts("Name;Role\nRia Moss;Sound Mixer\n");
  EXPECT_EQ(semicolons,
            (Contacts{{.full_name = "Ria Moss", .default_role = "Sound Mixer", .contact_type = "crew"}}));
}

TEST(SmartImportContacts, AddressBookExportsGiveTheirPhonesAndEmails) {
  // Headers as address books export them: several phones, a mobile preferred over the others and
  // the first filled one otherwise; columns naming a value's kind, faxes and display names skipped.
  const auto outlook = read_contacts(
      "First Name,Last Name,E-mail Address,E-mail Display Name,Business Fax,Business Phone,Home Phone,Mobile "
      "Phone,Job Title\n"
      "Jo,Bloggs,jo@example.com,Jo B,020 1111,020 2222,020 3333,0400 000 001,Gaffer\n"
      "Kim,Ray,,,020 1111,,020 3333,,\n"
      "Ria,Moss,,,,,,,\n");
  // Jo's mobile stands after the business and home numbers and still wins. Kim has only a fax, 020
  // 1111, and a home phone, so the home number 020 3333 is taken. Ria has a name alone, which is
  // enough for a contact.
  EXPECT_EQ(outlook, (Contacts{{.full_name = "Jo Bloggs",
                                .default_role = "Gaffer",
                                .contact_type = "crew",
                                .email = "jo@example.com",
                                .phone = "0400 000 001"},
                               {.full_name = "Kim Ray", .phone = "020 3333"},
                               {.full_name = "Ria Moss"}}));
  // Here the kind and the value sit in separate columns: "* Work" and "Mobile" must not be read as
  // an email or a phone. The first email value is empty, so the second one is used.
  const auto google = read_contacts(
      "Given Name,Family Name,E-mail 1 - Type,E-mail 1 - Value,E-mail 2 - Value,Phone 1 - Type,Phone 1 - "
      "Value\n"
      "Ada,Lane,* Work,,ada@example.com,Mobile,+44 7700 900123\n");
  EXPECT_EQ(google,
            (Contacts{{.full_name = "Ada Lane", .email = "ada@example.com", .phone = "+44 7700 900123"}}));
  // A plain "Display Name" column is the person's name, unlike the "E-mail Display Name" above.
  // The empty cell phone gives way to the telephone number.
  const auto plain = read_contacts(
      "Display Name,Work Email,Cell Phone,Telephone Number\nSam Vale,sam@example.com,,555 0100\n");
  EXPECT_EQ(plain, (Contacts{{.full_name = "Sam Vale", .email = "sam@example.com", .phone = "555 0100"}}));
}

// A bad field is dropped by itself and does not cost the contact its good ones; only a missing
// name does.
TEST(SmartImportContacts, ModelAnswersKeepOnlyCheckedFields) {
  const auto json =
      nlohmann::json::parse(R"({"full_name":" Ada ","contact_type":"boss","email":"<b>@x","phone":5,
    "pay_rate_amount":-3,"pay_rate_currency":"usd","notes":"ok","extra":"dropped"})");
  // The name is trimmed. "boss" is no known type, "<b>@x" no email, the phone is a number instead
  // of text, and the amount is negative; with the amount gone, the currency goes as well. The
  // unknown key "extra" is ignored.
  EXPECT_EQ(contact_from_json(json), (ExtractedContact{.full_name = "Ada", .notes = "ok"}));
  // The name is blank once trimmed, so there is no contact at all.
  EXPECT_EQ(contact_from_json(nlohmann::json::parse(R"({"full_name":"  "})")), std::nullopt);
  // Unset fields are left out of the JSON, not written as null.
  EXPECT_EQ(to_json(ExtractedContact{.full_name = "Ada", .email = "a@b.example"}),
            nlohmann::json::parse(R"({"full_name":"Ada","email":"a@b.example"})"));
}

TEST(SmartImportGear, LinesGiveCountsAndDepartments) {
  // A count may stand in front ("2x") or behind ("(3)", "x4", "- 2", "qty 2"), but the "1." before
  // C-Stand is a list number. Digits that belong to a model, as in "300d" or "MKH 416", stay in
  // the name. The dashed rule gives no item.
  const auto items = read_gear(
      "Lighting:\n"
      "- 2x Aputure 300d\n"
      "Arri SkyPanel S60 (3)\n"
      "1. C-Stand x4\n"
      "c-stand - 2\n"
      "Sennheiser MKH 416\n"
      "Alexa Mini LF\n"
      "Chimera Pancake qty 2\n"
      "----\n");
  // Items keep the order in which they first appear. The two C-Stand lines differ only in case and
  // merge into one with 4 + 2 = 6, under the first spelling. C-Stand, the Sennheiser and the Alexa
  // leave the "Lighting:" section because their own names point to another department.
  const std::vector<GearItem> expected{
      {.name = "Aputure 300d", .category = "lighting", .quantity = 2},
      {.name = "Arri SkyPanel S60", .category = "lighting", .quantity = 3},
      {.name = "C-Stand", .category = "grip", .quantity = 6},
      {.name = "Sennheiser MKH 416", .category = "sound", .quantity = 1},
      {.name = "Alexa Mini LF", .category = "camera", .quantity = 1},
      {.name = "Chimera Pancake", .category = "lighting", .quantity = 2},
  };
  EXPECT_EQ(items, expected);
}

TEST(SmartImportGear, HeadingsWithoutAColonFileTheLinesBelowThem) {
  // A packing list's section headings are no items; a line whose own name tells its department
  // keeps it, and a heading that names no department ends the section before it.
  const auto items = read_gear(
      "CAMERA\n"
      "Arri Master Prime 32mm\n"
      "2x Sachtler legs\n"
      "LIGHTING & ELECTRIC\n"
      "Aputure 600d x2\n"
      "Stinger 25ft (4)\n"
      "Grip Department\n"
      "Combo stand x3\n"
      "Cup blocks\n"
      "EXPENDABLES\n"
      "Gaffer tape x6\n"
      "RED Komodo\n");
  // "Cup blocks" takes grip from the heading above it. EXPENDABLES ends that section, so the
  // gaffer tape is filed under "other", while RED Komodo after it is still camera by its own name.
  // Lengths such as "32mm" and "25ft" are not taken for counts: the Stinger's 4 comes from the
  // brackets.
  const std::vector<GearItem> expected{
      {.name = "Arri Master Prime 32mm", .category = "camera", .quantity = 1},
      {.name = "Sachtler legs", .category = "camera", .quantity = 2},
      {.name = "Aputure 600d", .category = "lighting", .quantity = 2},
      {.name = "Stinger 25ft", .category = "lighting", .quantity = 4},
      {.name = "Combo stand", .category = "grip", .quantity = 3},
      {.name = "Cup blocks", .category = "grip", .quantity = 1},
      {.name = "Gaffer tape", .category = "other", .quantity = 6},
      {.name = "RED Komodo", .category = "camera", .quantity = 1},
  };
  EXPECT_EQ(items, expected);
}

TEST(ProfilePicture, UserNamesAreCheckedNeverPassedThrough) {
  struct Case {
    std::string_view text;
    std::optional<std::string> expected;
  };
  // One leading @ is removed; anything that could change a URL's path, such as a slash, a percent
  // escape or a double dot, refuses the whole name instead of being cleaned out of it. The last
  // name has 26 letters and 5 digits, 31 characters, one more than Instagram allows.
  for (const auto& c : std::initializer_list<Case>{{"ana.lopez", "ana.lopez"},
                                                   {"@ana_lopez99", "ana_lopez99"},
                                                   {"https://evil.example/x", std::nullopt},
                                                   {"../admin", std::nullopt},
                                                   {"ana..lopez", std::nullopt},
                                                   {".ana", std::nullopt},
                                                   {"ana lopez", std::nullopt},
                                                   {"a%2Fb", std::nullopt},
                                                   {"", std::nullopt},
                                                   {"abcdefghijklmnopqrstuvwxyz12345", std::nullopt}}) {
    EXPECT_EQ(instagram_username(c.text), c.expected) << c.text;
  }
}

TEST(ProfilePicture, OnlyAnHttpsPictureOfThePageIsAnswered) {
  // The attribute is HTML, so "&amp;" has to be decoded: "a=1&amp;b=2" becomes "a=1&b=2". Left as
  // it is, the second parameter would be called "amp;b".
  EXPECT_EQ(
      profile_image_of(
          R"(<html><head><meta property="og:image" content="https://cdn.example/p.jpg?a=1&amp;b=2"></head></html>)"),
      "https://cdn.example/p.jpg?a=1&b=2");
  // The tag is the right one, but its address is not https, so no picture is answered. The raw
  // string needs its own delimiter because the text contains a closing bracket followed by a
  // quote, which would end a plain one.
  EXPECT_EQ(profile_image_of(R"html(<meta property="og:image" content="javascript:alert(1)">)html"),
            std::nullopt);
  EXPECT_EQ(profile_image_of("<html><body>no picture</body></html>"), std::nullopt);
}

}  // namespace
}  // namespace reelmark::backend::functions::smart_import
