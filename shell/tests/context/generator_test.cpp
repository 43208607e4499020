/*
 * Tests the pieces of the build step that turn source files into code: the reader of the icon's
 * text map, the reader of the configuration and the writers of C++ literals. Both readers return
 * either a value or an error text, and the tests compare that text because it has to lead to the
 * faulty place. The literal writers are held to their exact output or to the value it reads back
 * as.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <initializer_list>

#include "context_generator/app_config.hpp"
#include "context_generator/cpp_literal.hpp"
#include "context_generator/icon_map.hpp"

namespace reelmark::shell::context::generator {
namespace {

using nlohmann::json;

TEST(IconMap, ReadsPaletteAndRows) {
  // Two palette lines are followed by two rows of pixels. The row .k gives a transparent pixel and
  // then 10 20 30 ff, and k. gives the reverse: 2 x 2 pixels of 4 bytes, 16 in all.
  const auto icon = read_icon_map("# comment\n. 00000000\nk 102030ff\n.k\nk.\n");
  ASSERT_TRUE(icon.has_value()) << icon.error();
  EXPECT_EQ(icon->width, 2u);
  EXPECT_EQ(icon->height, 2u);
  EXPECT_EQ(icon->rgba, (std::vector<std::uint8_t>{0, 0, 0, 0, 0x10, 0x20, 0x30, 0xff, 0x10, 0x20, 0x30, 0xff,
                                                   0, 0, 0, 0}));
}

TEST(IconMap, RefusesBrokenMaps) {
  struct Case {
    std::string_view text;
    std::string_view error;
  };
  for (const auto& c : std::initializer_list<Case>{
           {". 00000000\n", "the icon has no rows of pixels"},
           {". 0000000g\n..\n", "line 1: \"0000000g\" is not an RRGGBBAA colour"},
           {". 00000000\n..\n...\n", "line 3: row of 3 pixels, the first row has 2"},
           {". 00000000\n.x\n", "line 2: pixel 'x' is not in the palette"},
       }) {
    const auto icon = read_icon_map(c.text);
    ASSERT_FALSE(icon.has_value()) << c.text;
    EXPECT_EQ(icon.error(), c.error);
  }
}

// A configuration that the reader accepts, built anew for each case so that one change cannot
// affect the next. The window record is empty, which shows that its members may be left out.
json valid_config() {
  return json::parse(R"({
    "product_name": "Reelmark", "version": "0.2.7", "app_identifier": "app.reelmark.desktop",
    "build": {"development_url": "http://localhost:8080/", "frontend_folder": "../dist"},
    "bundle": {"icon_files": []},
    "app": {"window_records": [{}], "security": {"content_security_policy": null,
            "development_content_security_policy": null, "capabilities": []}},
    "plugins": {},
    "package": {"authors": "a", "description": "d", "name": "n"}
  })");
}

TEST(AppConfig, RefusesAConfigurationThatWouldNotBuildAValidContext) {
  struct Case {
    json::json_pointer where;
    json value;  // null with `remove`: delete the member
    bool remove;
    std::string_view error;
  };
  for (const auto& c : std::initializer_list<Case>{
           {json::json_pointer("/version"), "0.2", false,
            "version: \"0.2\" is not a semantic version: expected major.minor.patch"},
           {json::json_pointer("/build/development_url"), "//localhost:8080/", false,
            "build.development_url: \"//localhost:8080/\" is not an absolute URL"},
           {json::json_pointer("/app_identifier"), "app.reelmark.web", false,
            "app_identifier \"app.reelmark.web\" must be a reverse-domain name ending in "
            "\".desktop\""},
           {json::json_pointer("/app/window_records/0"),
            {{"width", "wide"}},
            false,
            "app.window_records[0]: window record: `width`: expected a number, got \"wide\""},
           {json::json_pointer("/package/name"), nullptr, true, "package: missing member `name`"},
           {json::json_pointer("/bundle/icons"), json::array(), false, "bundle: unknown member `icons`"},
           {json::json_pointer("/plugins"), json::array(), false, "plugins must be an object"},
           {json::json_pointer("/product_name"), 3, false, "the configuration.product_name must be a text"},
       }) {
    json config = valid_config();
    if (c.remove) {
      // A JSON pointer names a place but erase needs the object around it: for /package/name the
      // member "name" is erased from the object at /package.
      config.at(c.where.parent_pointer()).erase(c.where.back());
    } else {
      // Indexing with a pointer creates a member that does not exist, which is how the unknown
      // /bundle/icons gets in; at() would throw there.
      config[c.where] = c.value;
    }
    const auto read = read_app_config(config);
    ASSERT_FALSE(read.has_value()) << c.where.to_string();
    EXPECT_TRUE(read.error().starts_with(c.error))
        << "got:      " << read.error() << "\nexpected: " << c.error;
  }
  // Shows that the refusals above come from the one changed member and not from the configuration
  // they start with.
  EXPECT_TRUE(read_app_config(valid_config()).has_value());
}

TEST(CppLiteral, StringsKeepEveryByte) {
  EXPECT_EQ(cpp_string("plain"), "\"plain\"");
  EXPECT_EQ(cpp_string("a\"b\\c"), "\"a\\\"b\\\\c\"");
  // Control bytes become octal escapes of three digits, so a newline, byte 10, is \012. An octal
  // escape ends after three digits, whereas a hexadecimal one would take in any hex digit that
  // follows.
  EXPECT_EQ(cpp_string("\n\x01"), "\"\\012\\001\"");
  // The en dash stays three bytes, and an escape never swallows the digit after it.
  EXPECT_EQ(cpp_string("\u2013"
                       "1"),
            "\"\\342\\200\\2231\"");
}

TEST(CppLiteral, DoublesReadBackExactly) {
  // Without the added .0 a whole number would be written as an integer literal.
  EXPECT_EQ(cpp_double(1280), "1280.0");
  EXPECT_EQ(cpp_double(-12.5), "-12.5");
  EXPECT_EQ(cpp_double(0.1), "0.1");
  // One third has no finite decimal form, so the test reads the text back; enough digits must be
  // written to give the same double again.
  EXPECT_EQ(std::stod(cpp_double(1.0 / 3.0)), 1.0 / 3.0);
}

}  // namespace
}  // namespace reelmark::shell::context::generator
