/*
 * Tests window_settings, which translates a configured window record into the values meant for GTK
 * and WebKit. One test pins the full result for a default record. The other runs a table in which
 * a case edits the record and states how the settings should differ. Whole WindowSettings values
 * are compared, so a change that leaks into an unrelated member fails too. No window is opened.
 */
#include "platform/window_settings.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string_view>

namespace reelmark::shell::platform {
namespace {

// The text must parse, since the result is unwrapped without a check.
context::Url url(std::string_view text) { return context::Url::parse(text).value(); }

TEST(WindowSettings, DefaultRecordGivesGtkDefaults) {
  context::WindowRecord record;
  record.url = context::ExternalUrl{url("http://localhost:17421")};
  // Starts from a default WindowSettings, so members not assigned below must come out of the
  // translation at their own defaults.
  WindowSettings expected;
  expected.label = "main";
  expected.title = std::string(context::kDefaultWindowTitle);
  expected.default_size = {800, 600};
  // Parsing gives an address without a path the path /, so the slash appears here though the
  // record has none. The proxy address in the table below gains its slash in the same way.
  expected.url = "http://localhost:17421/";
  EXPECT_EQ(window_settings(record), expected);
}

TEST(WindowSettings, EachRecordMemberReachesItsGtkSetting) {
  struct Case {
    std::string_view member;
    // Edits the input of window_settings, while expect edits the output that should result. A new
    // record member needs both halves, or an empty expect if it is to have no effect.
    std::function<void(context::WindowRecord&)> change;
    std::function<void(WindowSettings&)> expect;
  };
  using R = context::WindowRecord;
  using S = WindowSettings;
  // A case names only the difference from the base record. Some members change name or sense on
  // the way: closable becomes deletable, and javascript_disabled set to true becomes javascript
  // set to false.
  for (const auto& c : std::initializer_list<Case>{
           {"label", [](R& r) { r.label = "inspector"; }, [](S& s) { s.label = "inspector"; }},
           {"title", [](R& r) { r.title = "Reelmark"; }, [](S& s) { s.title = "Reelmark"; }},
           {"size",
            [](R& r) {
              r.width = 1280;
              // Record sizes may have fractions while the settings hold whole pixels: 800.4
              // becomes 800.
              r.height = 800.4;
            },
            [](S& s) {
              s.default_size = {1280, 800};
            }},
           {"min size",
            [](R& r) {
              r.min_width = 900;
              r.min_height = 600;
            },
            [](S& s) {
              // The minimum is stored apart from the default size, which must stay as it was.
              s.min_size = Size{900, 600};
            }},
           {"max width only", [](R& r) { r.max_width = 1600; },
            [](S& s) {
              // -1 marks a side without a limit, so a width alone still gives a maximum size.
              s.max_size = Size{1600, -1};
            }},
           {"x without y", [](R& r) { r.x = 10; }, [](S&) {}},
           {"x and y",
            [](R& r) {
              r.x = 10;
              // 20.6 becomes 21, so coordinates are rounded to the nearest pixel and not cut off.
              // Both are needed for a position: the case before this one sets x alone and expects
              // no change.
              r.y = 20.6;
            },
            [](S& s) {
              s.position = Point{10, 21};
            }},
           {"center", [](R& r) { r.center = true; }, [](S& s) { s.center = true; }},
           {"resizable", [](R& r) { r.resizable = false; }, [](S& s) { s.resizable = false; }},
           {"decorations", [](R& r) { r.decorations = false; }, [](S& s) { s.decorated = false; }},
           {"closable", [](R& r) { r.closable = false; }, [](S& s) { s.deletable = false; }},
           {"maximizable", [](R& r) { r.maximizable = false; }, [](S& s) { s.maximizable = false; }},
           {"minimizable", [](R& r) { r.minimizable = false; }, [](S& s) { s.minimizable = false; }},
           {"fullscreen", [](R& r) { r.fullscreen = true; }, [](S& s) { s.fullscreen = true; }},
           {"maximized", [](R& r) { r.maximized = true; }, [](S& s) { s.maximized = true; }},
           {"visible", [](R& r) { r.visible = false; }, [](S& s) { s.visible = false; }},
           {"focus", [](R& r) { r.focus = false; }, [](S& s) { s.focus_on_show = false; }},
           {"focusable", [](R& r) { r.focusable = false; },
            [](S& s) {
              // A window that cannot take focus must not ask for it when shown either, so this one
              // record member clears two settings. The focus case above clears only focus_on_show.
              s.accept_focus = false;
              s.focus_on_show = false;
            }},
           {"transparent", [](R& r) { r.transparent = true; }, [](S& s) { s.transparent = true; }},
           {"always on top", [](R& r) { r.always_on_top = true; }, [](S& s) { s.keep_above = true; }},
           {"always on bottom", [](R& r) { r.always_on_bottom = true; }, [](S& s) { s.keep_below = true; }},
           {"all workspaces", [](R& r) { r.visible_on_all_workspaces = true; },
            [](S& s) { s.sticky = true; }},
           {"skip taskbar", [](R& r) { r.skip_taskbar = true; }, [](S& s) { s.skip_taskbar = true; }},
           {"window class", [](R& r) { r.window_classname = "Reelmark"; },
            [](S& s) { s.wm_class = "Reelmark"; }},
           {"theme", [](R& r) { r.theme = context::Theme::Dark; },
            [](S& s) { s.theme = ThemePreference::Dark; }},
           {"background",
            [](R& r) {
              // Four different values, so that two swapped channels would be noticed.
              r.background_color = context::Color{1, 2, 3, 4};
            },
            [](S& s) {
              s.background = Rgba{1, 2, 3, 4};
            }},
           {"parent", [](R& r) { r.parent = "main"; }, [](S& s) { s.parent_label = "main"; }},
           {"user agent", [](R& r) { r.user_agent = "Reelmark/0.2.7"; },
            [](S& s) { s.user_agent = "Reelmark/0.2.7"; }},
           {"devtools", [](R& r) { r.devtools = true; }, [](S& s) { s.developer_extras = true; }},
           {"javascript", [](R& r) { r.javascript_disabled = true; }, [](S& s) { s.javascript = false; }},
           {"zoom hotkeys", [](R& r) { r.zoom_hotkeys_enabled = true; }, [](S& s) { s.zoom_hotkeys = true; }},
           {"incognito", [](R& r) { r.incognito = true; }, [](S& s) { s.ephemeral = true; }},
           {"proxy", [](R& r) { r.proxy_url = url("http://proxy.test:3128"); },
            [](S& s) { s.proxy_url = "http://proxy.test:3128/"; }},
           {"data directory", [](R& r) { r.data_directory = "/tmp/profile"; },
            [](S& s) { s.data_directory = "/tmp/profile"; }},
           {"app path", [](R& r) { r.url = context::AppPath{"index.html"}; },
            [](S& s) {
              // The base record has already put an address in url. An app path takes its place,
              // and the two are not both filled.
              s.url.clear();
              s.app_path = "index.html";
            }},
           {"custom protocol",
            [](R& r) { r.url = context::CustomProtocolUrl{url("reelmark://auth/callback")}; },
            [](S& s) { s.url = "reelmark://auth/callback"; }},
           {"no Linux meaning",
            [](R& r) {
              // None of these members has a counterpart in the settings, so they can be changed
              // together and the result must equal the base.
              r.drag_drop_enabled = false;
              r.content_protected = true;
              r.shadow = false;
              r.title_bar_style = context::TitleBarStyle::Overlay;
              r.hidden_title = true;
              r.general_autofill_enabled = false;
              r.use_https_scheme = true;
            },
            [](S&) {}},
       }) {
    context::WindowRecord record;
    record.url = context::ExternalUrl{url("http://localhost:17421")};
    // The starting point comes from the function under test, so a case checks only the difference;
    // the base values themselves are pinned by the test above. This must run before change, or
    // expected would already contain the edit.
    WindowSettings expected = window_settings(record);
    c.change(record);
    c.expect(expected);
    // Does not end the loop on failure, so a single run reports all cases that are wrong, by name.
    EXPECT_EQ(window_settings(record), expected) << c.member;
  }
}

}  // namespace
}  // namespace reelmark::shell::platform
