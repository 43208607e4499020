/*
 * Checks how window_record_from_json turns a JSON object into a WindowRecord and how it words a
 * refusal. The two tables pair a JSON value with either a predicate on the finished record or the
 * start of an error text. Accepted values go through read_ok, which reports a failed read and
 * carries on with a default record; refused values call the reader directly. The last test reads
 * no JSON and walks the members through for_each_window_member to check their names.
 */
#include "context/window_record_json.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <initializer_list>

#include "context/window_record_members.hpp"

namespace reelmark::shell::context {
namespace {

using nlohmann::json;

// The error text is evaluated only when the expectation fails, since error() must not be called on
// a result that holds a value. EXPECT_ is used because ASSERT_ cannot return from a function with
// a result, so a refused object yields a default record and the caller keeps running.
WindowRecord read_ok(const json& object) {
  auto record = window_record_from_json(object);
  EXPECT_TRUE(record.has_value()) << object.dump() << ": " << record.error();
  return record.value_or(WindowRecord{});
}

// Comparing with WindowRecord{} shows that reading adds nothing of its own, but it would hold for
// whatever defaults the struct had. The checks after it pin the main defaults to literal values.
TEST(WindowRecordJson, AnEmptyObjectGivesEveryDefault) {
  const WindowRecord record = read_ok(json::object());
  EXPECT_EQ(record, WindowRecord{});
  EXPECT_EQ(record.label, "main");
  EXPECT_TRUE(record.create);
  EXPECT_EQ(record.url, WindowUrl{AppPath{"index.html"}});
  EXPECT_EQ(record.width, 800);
  EXPECT_EQ(record.height, 600);
  EXPECT_EQ(record.title_bar_style, TitleBarStyle::Standard);
  EXPECT_EQ(record.scroll_bar_style, ScrollBarStyle::Default);
  EXPECT_FALSE(record.devtools.has_value());
  EXPECT_TRUE(record.general_autofill_enabled);
}

TEST(WindowRecordJson, AcceptedValuesOfEveryKind) {
  struct Case {
    // The JSON library makes a brace list an object only if each element is a two-item list that
    // starts with a text. So {1, 2, 3} and {"blur"} in the tables below are arrays, while
    // {{"width", 10}, {"height", 20}} is an object.
    json member;
    std::function<bool(const WindowRecord&)> holds;
  };
  const auto url = [](std::string_view text) { return Url::parse(text).value(); };
  // The three url rows cover the three kinds of address: no scheme gives an AppPath, https an
  // ExternalUrl, and the reelmark scheme a CustomProtocolUrl. Null is accepted for minWidth and
  // leaves it empty. The devtools row needs a stored false, because an empty optional does not
  // compare equal to false.
  for (const auto& c : std::initializer_list<Case>{
           {{{"label", "tools"}}, [](auto& r) { return r.label == "tools"; }},
           {{{"create", false}}, [](auto& r) { return !r.create; }},
           {{{"url", "settings.html"}}, [](auto& r) { return r.url == WindowUrl{AppPath{"settings.html"}}; }},
           {{{"url", "https://reelmark.app/x"}},
            [&](auto& r) { return r.url == WindowUrl{ExternalUrl{url("https://reelmark.app/x")}}; }},
           {{{"url", "reelmark://open"}},
            [&](auto& r) { return r.url == WindowUrl{CustomProtocolUrl{url("reelmark://open")}}; }},
           {{{"width", 1024.5}}, [](auto& r) { return r.width == 1024.5; }},
           {{{"x", -20}, {"y", 10}}, [](auto& r) { return r.x == -20 && r.y == 10; }},
           {{{"minWidth", nullptr}}, [](auto& r) { return !r.min_width; }},
           {{{"preventOverflow", true}}, [](auto& r) { return r.prevent_overflow == PreventOverflow{true}; }},
           {{{"preventOverflow", {{"width", 10}, {"height", 20}}}},
            [](auto& r) {
              // The object form selects the margin alternative, with width first and height
              // second; the row before it selects the boolean one.
              return r.prevent_overflow == PreventOverflow{OverflowMargin{10, 20}};
            }},
           {{{"theme", "dark"}}, [](auto& r) { return r.theme == Theme::Dark; }},
           {{{"titleBarStyle", "transparent"}},
            [](auto& r) { return r.title_bar_style == TitleBarStyle::Transparent; }},
           {{{"trafficLightPosition", {{"x", 19}, {"y", 24}}}},
            [](auto& r) {
              return r.traffic_light_position == LogicalPosition{19, 24};
            }},
           {{{"windowEffects", {{"effects", {"blur"}}, {"radius", 8}, {"color", "#102030"}}}},
            [](auto& r) {
              // The second field stays empty because the object has no member for it. The colour
              // has six digits, so its alpha is filled in as 255.
              return r.window_effects ==
                     WindowEffects{{"blur"}, std::nullopt, 8.0, Color{0x10, 0x20, 0x30, 255}};
            }},
           {{{"proxyUrl", "http://proxy.local:3128"}},
            [&](auto& r) { return r.proxy_url == url("http://proxy.local:3128"); }},
           {{{"devtools", false}}, [](auto& r) { return r.devtools == false; }},
           {{{"backgroundColor", "#f80"}},
            [](auto& r) {
              // Each digit of the short form is doubled: f gives ff, 8 gives 88 and 0 gives 00,
              // with full alpha.
              return r.background_color == Color{0xff, 0x88, 0x00, 0xff};
            }},
           {{{"backgroundColor", "#11223344"}},
            [](auto& r) {
              // With eight digits the last pair is the alpha, here 0x44.
              return r.background_color == Color{0x11, 0x22, 0x33, 0x44};
            }},
           {{{"backgroundColor", {1, 2, 3}}},
            [](auto& r) {
              // A list of three numbers is taken as red, green and blue, and alpha again becomes
              // 255.
              return r.background_color == Color{1, 2, 3, 255};
            }},
           {{{"backgroundThrottling", "suspend"}},
            [](auto& r) { return r.background_throttling == BackgroundThrottling::Suspend; }},
           {{{"dataDirectory", "profiles/main"}},
            [](auto& r) { return r.data_directory == std::filesystem::path("profiles/main"); }},
           {{{"dataStoreIdentifier", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 255}}},
            [](auto& r) { return r.data_store_identifier && (*r.data_store_identifier)[15] == 255; }},
           {{{"scrollBarStyle", "fluentOverlay"}},
            [](auto& r) { return r.scroll_bar_style == ScrollBarStyle::FluentOverlay; }},
       }) {
    const WindowRecord record = read_ok(c.member);
    EXPECT_TRUE(c.holds(record)) << c.member.dump();
  }
}

TEST(WindowRecordJson, RefusedValuesNameTheMemberAndTheReason) {
  struct Case {
    json object;
    // Compared as a prefix, so the colour rows fix only the start of a longer message.
    std::string_view error;
  };
  // Member names and enum texts are case-sensitive, so `minwidth` and "Dark" are refused. Values
  // are not converted: 1 is no boolean. For nested values the message gives the path from the
  // outside in, and list items count from 0, so the 3 in ["blur", 3] is item 1.
  for (const auto& c : std::initializer_list<Case>{
           {json::array(), "a window record must be a JSON object, got []"},
           {{{"minwidth", 900}}, "window record: unknown member `minwidth`"},
           {{{"width", "wide"}}, "window record: `width`: expected a number, got \"wide\""},
           {{{"create", 1}}, "window record: `create`: expected a boolean, got 1"},
           {{{"title", nullptr}}, "window record: `title`: expected a text, got null"},
           {{{"url", 5}}, "window record: `url`: expected a page address text, got 5"},
           {{{"theme", "Dark"}}, "window record: `theme`: expected one of \"light\", \"dark\", got \"Dark\""},
           {{{"titleBarStyle", "hidden"}},
            "window record: `titleBarStyle`: expected one of \"standard\", \"transparent\", "
            "\"overlay\", got \"hidden\""},
           {{{"preventOverflow", {{"width", -1}, {"height", 2}}}},
            "window record: `preventOverflow`: `width`: expected a whole number from 0 to "
            "4294967295, got -1"},
           {{{"preventOverflow", {{"width", 1}}}},
            "window record: `preventOverflow`: missing member `height`"},
           {{{"trafficLightPosition", {{"x", 1}, {"y", 2}, {"z", 3}}}},
            "window record: `trafficLightPosition`: unknown member `z`"},
           {{{"backgroundColor", "#12345"}}, "window record: `backgroundColor`: expected a colour"},
           {{{"backgroundColor", "#gg0000"}}, "window record: `backgroundColor`: expected a colour"},
           {{{"backgroundColor", {1, 2, 256}}}, "window record: `backgroundColor`: expected a colour"},
           {{{"windowEffects", {{"radius", 3}}}}, "window record: `windowEffects`: missing member `effects`"},
           {{{"windowEffects", {{"effects", {"blur", 3}}}}},
            "window record: `windowEffects`: `effects`: item 1: expected a text, got 3"},
           {{{"proxyUrl", "proxy.local"}},
            "window record: `proxyUrl`: \"proxy.local\" is not an absolute URL"},
           {{{"dataStoreIdentifier", {1, 2, 3}}},
            "window record: `dataStoreIdentifier`: expected a list of 16 bytes, got [1,2,3]"},
           {{{"backgroundThrottling", "off"}},
            "window record: `backgroundThrottling`: expected one of \"disabled\", \"suspend\", "
            "\"throttle\", got \"off\""},
       }) {
    const auto record = window_record_from_json(c.object);
    // Stops here on an accepted value, because error() below needs a result without one.
    ASSERT_FALSE(record.has_value()) << c.object.dump();
    EXPECT_TRUE(record.error().starts_with(c.error))
        << c.object.dump() << "\n  got:      " << record.error() << "\n  expected: " << c.error;
  }
}

TEST(WindowRecordJson, EveryMemberHasOneJsonName) {
  WindowRecord record;
  std::vector<std::string_view> names;
  // The member parameter is generic because the members differ in type. The views are kept after
  // the callback returns, so the names must refer to text that outlives the walk.
  for_each_window_member(
      record, [&](std::string_view json_name, std::string_view, auto&) { names.push_back(json_name); });
  // Adding or removing a window member means changing this count.
  EXPECT_EQ(names.size(), 61u);
  // adjacent_find compares neighbours only, so equal names must first be sorted next to each
  // other.
  std::ranges::sort(names);
  EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
}

}  // namespace
}  // namespace reelmark::shell::context
