/*
 * Checks how a requested font family turns into a package name and weights, which file names get a
 * content type, and how stylesheet addresses are rewritten. The refusals matter as much as the
 * conversions, because package names become part of file addresses: dots, slashes and stray spaces
 * must not get into them.
 */
#include "fonts/stylesheet.hpp"

#include <gtest/gtest.h>

#include <initializer_list>

namespace reelmark::backend::fonts {
namespace {

TEST(FontFamily, NamesBecomePackagesAndWeightLists) {
  struct Case {
    std::string_view family;
    std::string_view package;
    std::vector<int> weights;
  };
  for (const auto& c :
       std::initializer_list<Case>{{"Open Sans:wght@400;500;600;700", "open-sans", {400, 500, 600, 700}},
                                   {"Inter", "inter", {400}},
                                   {"Source Sans 3:wght@700;400;400", "source-sans-3", {400, 700}},
                                   {"DM Sans:wght@500", "dm-sans", {500}}}) {
    const auto parsed = parse_family(c.family);
    ASSERT_TRUE(parsed) << c.family << ": " << parsed.error();
    EXPECT_EQ(parsed->package, c.package) << c.family;
    // Weights come back sorted and without repeats, so 700;400;400 gives 400 and 700; a family
    // without a list gets 400.
    EXPECT_EQ(parsed->weights, c.weights) << c.family;
  }
}

TEST(FontFamily, RefusesNamesThatCouldLeaveTheFontFolder) {
  // Besides path characters, the list covers outer and doubled spaces, an axis other than wght, an
  // empty weight list, the weights 450 and 1000, and 4OO written with letters instead of zeros.
  for (const std::string_view family :
       {"", "../etc", "Open/Sans", "Open..Sans", " Inter", "Inter ", "Open  Sans", "Inter:ital@1",
        "Inter:wght@", "Inter:wght@450", "Inter:wght@1000", "Inter:wght@4OO", "%2e%2e"}) {
    EXPECT_FALSE(parse_family(family)) << family;
  }
}

TEST(FontFiles, OnlyWebFontNamesHaveATypeAndPackagesHaveNoDots) {
  struct Case {
    std::string_view name;
    std::string_view type;
  };
  // An empty type means the name is refused: here for another extension, a slash, nothing before
  // the extension, a capital letter or a second dot.
  for (const auto& c : std::initializer_list<Case>{{"inter-latin-400-normal.woff2", "font/woff2"},
                                                   {"inter-latin-400-normal.woff", "font/woff"},
                                                   {"inter.ttf", ""},
                                                   {"../inter.woff2", ""},
                                                   {".woff2", ""},
                                                   {"Inter.woff2", ""},
                                                   {"a.b.woff2", ""}}) {
    EXPECT_EQ(font_file_type(c.name), c.type) << c.name;
  }
  EXPECT_TRUE(is_package_name("open-sans"));
  for (const std::string_view name : {"", "..", "open.sans", "-inter", "a/b", "Inter"}) {
    EXPECT_FALSE(is_package_name(name)) << name;
  }
}

TEST(FontStylesheet, FileAddressesPointAtThePackagesFileRoute) {
  // Both addresses in the line are rewritten, not just the first, with the package name put
  // between files/ and the file name.
  EXPECT_EQ(point_at_endpoint("src: url(./files/a.woff2) format('woff2'), url(./files/a.woff);", "open-sans"),
            "src: url(files/open-sans/a.woff2) format('woff2'), url(files/open-sans/a.woff);");
  EXPECT_EQ(point_at_endpoint("font-weight: 400;", "inter"), "font-weight: 400;");
}

}  // namespace
}  // namespace reelmark::backend::fonts
