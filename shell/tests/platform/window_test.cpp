// Windows built from settings on a real X display (the test runs under xvfb-run): what GTK and
// WebKit report back for each setting.
#include "platform/window.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/frame_renderer.hpp"
#include "platform/web_context.hpp"

namespace reelmark::shell::platform {
namespace {

// Handles the events GTK has waiting and returns once there are none, without blocking for new
// ones. Showing and resizing finish through such events, so tests pump before they read the
// outcome.
void pump() {
  while (gtk_events_pending()) gtk_main_iteration();
}

// Base settings for the tests below: a hidden, frameless window of 1280 by 800 with a minimum of
// 900 by 600. They are built as a record and passed through window_settings, so that translation
// is part of what these tests exercise.
WindowSettings shipped_main() {
  context::WindowRecord record;
  // about:blank needs neither server nor network, and as a full address it does not depend on an
  // asset origin the way an app path does.
  record.url = context::CustomProtocolUrl{context::Url::parse("about:blank").value()};
  record.title = "Reelmark";
  record.width = 1280;
  record.height = 800;
  record.min_width = 900;
  record.min_height = 600;
  record.visible = false;
  record.decorations = false;
  record.devtools = true;
  return window_settings(record);
}

// Gives a test one web context, shared by the windows it makes, and a short way to create them.
class WindowTest : public testing::Test {
 protected:
  // Returns null when creation fails, after reporting the error text. EXPECT_TRUE does not end the
  // calling test.
  std::unique_ptr<Window> make(const WindowSettings& settings, GtkWindow* parent = nullptr,
                               bool automation = false) {
    // The environment is filled by position: web context, parent, automation flag, then the
    // callback for a destroyed window. The order must match the members of WindowEnvironment.
    auto window = Window::create(settings, {context_.get(), parent, automation, {}, nullptr, {}, {}, {}});
    EXPECT_TRUE(window) << (window ? "" : window.error());
    return window ? std::move(*window) : nullptr;
  }
  // Windows get this as a bare pointer. As a fixture member it outlives them, because they are
  // locals of the test bodies.
  GObjectPtr<WebKitWebContext> context_ = make_web_context({});
};

TEST_F(WindowTest, ShippedMainWindowIsHiddenFramelessAndCannotShrinkBelowItsMinimum) {
  auto window = make(shipped_main());
  GtkWindow* gtk = window->gtk_window();
  EXPECT_STREQ(gtk_window_get_title(gtk), "Reelmark");
  EXPECT_FALSE(gtk_window_get_decorated(gtk));
  EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(gtk)));
  int width = 0, height = 0;
  // Reads the size asked for, which is available while the window is still hidden.
  gtk_window_get_default_size(gtk, &width, &height);
  EXPECT_EQ(width, 1280);
  EXPECT_EQ(height, 800);
  WebKitSettings* web = webkit_web_view_get_settings(window->web_view());
  EXPECT_TRUE(webkit_settings_get_enable_developer_extras(web));
  EXPECT_TRUE(webkit_settings_get_enable_javascript(web));
  EXPECT_STREQ(webkit_web_view_get_uri(window->web_view()), "about:blank");

  // The minimum shows its effect on a visible window that is asked to shrink: 400 by 300 is below
  // 900 by 600 on both sides. The first pump lets the window appear, the second lets the resize be
  // carried out.
  window->show();
  pump();
  gtk_window_resize(gtk, 400, 300);
  pump();
  gtk_window_get_size(gtk, &width, &height);
  // At least, not equal: the rule is a lower bound, and the final size may be larger.
  EXPECT_GE(width, 900);
  EXPECT_GE(height, 600);
}

// Whether the named WebKit feature is on in a window's view.
bool feature_enabled(Window& window, std::string_view id) {
  WebKitSettings* settings = webkit_web_view_get_settings(window.web_view());
  // The caller owns this list and has to release it, which happens once the loop no longer needs
  // its features.
  WebKitFeatureList* features = webkit_settings_get_all_features();
  // Stays without a value when no feature has this id, which keeps an unknown feature apart from
  // one that is off. Otherwise a mistyped id would satisfy a test that expects false.
  std::optional<bool> enabled;
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features, i);
    // id is a string_view, so this compares the text and not the pointers.
    if (webkit_feature_get_identifier(feature) == id)
      enabled = webkit_settings_get_feature_enabled(settings, feature) != FALSE;
  }
  webkit_feature_list_unref(features);
  EXPECT_TRUE(enabled.has_value()) << "this WebKit has no feature " << id;
  return enabled.value_or(false);
}

TEST_F(WindowTest, ViewTransitionsAreOffOnlyUnderTheSharedMemoryRenderer) {
  constexpr const char* variable = "WEBKIT_DISABLE_DMABUF_RENDERER";
  const char* before = std::getenv(variable);
  // Copied into a string because the setenv calls below may invalidate the pointer that getenv
  // returned.
  const std::optional<std::string> kept = before ? std::optional<std::string>(before) : std::nullopt;
  struct Case {
    const char* value;
    bool transitions;
  };
  for (const Case& c : std::initializer_list<Case>{{"0", true}, {"1", false}}) {
    // Has to be in place before the window is made, since the window's features are examined as
    // soon as make returns.
    setenv(variable, c.value, 1);
    auto window = make(shipped_main());
    for (std::string_view id : {"ViewTransitions", "CrossDocumentViewTransitions"}) {
      EXPECT_EQ(feature_enabled(*window, id), c.transitions) << id << " with " << variable << "=" << c.value;
    }
    EXPECT_TRUE(feature_enabled(*window, "OffscreenCanvas")) << "other features stay as they are";
  }
  // The environment lasts beyond this test, so later tests in the same process must find it as it
  // was. A variable that was not set is removed again, since unset and set are different states.
  if (kept) {
    setenv(variable, kept->c_str(), 1);
  } else {
    unsetenv(variable);
  }
}

TEST_F(WindowTest, EachSettingReachesGtkOrWebKit) {
  struct Case {
    std::string_view setting;
    std::function<void(WindowSettings&)> change;
    // Asks GTK or WebKit for the value they hold, so a setting that is stored but not applied
    // fails.
    std::function<bool(Window&)> holds;
  };
  // Cases move a setting away from the base, such as visible from false to true and
  // developer_extras from true to false, so one that is ignored does not pass by chance.
  for (const auto& c : std::initializer_list<Case>{
           {"visible", [](WindowSettings& s) { s.visible = true; },
            [](Window& w) { return gtk_widget_get_visible(GTK_WIDGET(w.gtk_window())) == TRUE; }},
           {"resizable", [](WindowSettings& s) { s.resizable = false; },
            [](Window& w) { return !gtk_window_get_resizable(w.gtk_window()); }},
           {"deletable", [](WindowSettings& s) { s.deletable = false; },
            [](Window& w) { return !gtk_window_get_deletable(w.gtk_window()); }},
           {"accept focus", [](WindowSettings& s) { s.accept_focus = false; },
            [](Window& w) { return !gtk_window_get_accept_focus(w.gtk_window()); }},
           {"focus on show", [](WindowSettings& s) { s.focus_on_show = false; },
            [](Window& w) { return !gtk_window_get_focus_on_map(w.gtk_window()); }},
           {"skip taskbar", [](WindowSettings& s) { s.skip_taskbar = true; },
            [](Window& w) { return gtk_window_get_skip_taskbar_hint(w.gtk_window()) == TRUE; }},
           {"transparent", [](WindowSettings& s) { s.transparent = true; },
            [](Window& w) {
              GdkRGBA color{};
              webkit_web_view_get_background_color(w.web_view(), &color);
              // Both halves are needed: an app-paintable window, for which GTK leaves out its own
              // background, and a view whose background has alpha 0.
              return gtk_widget_get_app_paintable(GTK_WIDGET(w.gtk_window())) && color.alpha == 0.0;
            }},
           {"background",
            [](WindowSettings& s) {
              s.background = Rgba{255, 0, 0, 255};
            },
            [](Window& w) {
              GdkRGBA color{};
              webkit_web_view_get_background_color(w.web_view(), &color);
              // Channels from 0 to 255 become GDK's 0 to 1. 255 maps to exactly 1.0 and 0 to 0.0,
              // so the doubles can be compared with ==.
              return color.red == 1.0 && color.green == 0.0 && color.alpha == 1.0;
            }},
           {"user agent", [](WindowSettings& s) { s.user_agent = "Reelmark/0.2.7"; },
            [](Window& w) {
              return std::string_view(webkit_settings_get_user_agent(
                         webkit_web_view_get_settings(w.web_view()))) == "Reelmark/0.2.7";
            }},
           {"javascript", [](WindowSettings& s) { s.javascript = false; },
            [](Window& w) {
              return !webkit_settings_get_enable_javascript(webkit_web_view_get_settings(w.web_view()));
            }},
           {"developer extras off", [](WindowSettings& s) { s.developer_extras = false; },
            [](Window& w) {
              return !webkit_settings_get_enable_developer_extras(webkit_web_view_get_settings(w.web_view()));
            }},
       }) {
    // Fresh settings for each case, so that changes do not add up.
    WindowSettings settings = shipped_main();
    c.change(settings);
    auto window = make(settings);
    // Ends the test before the null window would be dereferenced in the next line.
    ASSERT_TRUE(window);
    EXPECT_TRUE(c.holds(*window)) << c.setting;
  }
}

TEST_F(WindowTest, ParentAndAutomationAreConstructionOptions) {
  // Declared before the child, so it is destroyed after it and its GtkWindow stays valid for as
  // long as the child refers to it.
  auto parent = make(shipped_main());
  WindowSettings child = shipped_main();
  child.label = "child";
  auto window = make(child, parent->gtk_window(), /*automation=*/true);
  EXPECT_EQ(gtk_window_get_transient_for(window->gtk_window()), parent->gtk_window());
  EXPECT_TRUE(webkit_web_view_is_controlled_by_automation(window->web_view()));
  // The parent was made from the same web context without automation, which shows that the flag
  // belongs to the single view and not to the context.
  EXPECT_FALSE(webkit_web_view_is_controlled_by_automation(parent->web_view()));
}

TEST_F(WindowTest, ZoomHotkeysChangeTheZoomOnlyWhenEnabled) {
  for (const bool enabled : {true, false}) {
    WindowSettings settings = shipped_main();
    settings.zoom_hotkeys = enabled;
    auto window = make(settings);
    // A widget has no GdkWindow until it is realized, so the window must be shown before the event
    // below can be built.
    window->show();
    pump();
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // gdk_event_free releases the event's window, so the event needs a reference of its own.
    // Without it the GTK window would lose one it still counts on.
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(GTK_WIDGET(window->gtk_window()))));
    event->key.keyval = GDK_KEY_plus;
    event->key.state = GDK_CONTROL_MASK;
    // Hands the key press straight to the widget, so the result depends neither on keyboard focus
    // nor on the X server.
    gtk_widget_event(GTK_WIDGET(window->gtk_window()), event);
    gdk_event_free(event);
    // One press of Control and plus takes the zoom from 1.0 to 1.1; with the hotkeys off the same
    // press leaves it at 1.0.
    EXPECT_DOUBLE_EQ(webkit_web_view_get_zoom_level(window->web_view()), enabled ? 1.1 : 1.0)
        << "zoom hotkeys " << (enabled ? "on" : "off");
  }
}

TEST_F(WindowTest, AppPathsAreRefusedWithoutAnAssetOrigin) {
  WindowSettings settings = shipped_main();
  // The base settings carry an address, which must go so that the app path is the only thing left
  // to load.
  settings.url.clear();
  settings.app_path = "index.html";
  // Calls create directly because make would report the refusal expected here as a test failure.
  auto window = Window::create(settings, {context_.get(), nullptr, false, {}, nullptr, {}, {}, {}});
  ASSERT_FALSE(window);
  // Looks only for the part that names the path, so the rest of the message can change freely.
  EXPECT_NE(window.error().find("app path \"index.html\""), std::string::npos) << window.error();
}

TEST_F(WindowTest, ClosingFromThePageDestroysTheWindowAndTellsTheOwner) {
  bool destroyed = false;
  auto window = Window::create(
      shipped_main(), {context_.get(), nullptr, false, [&] { destroyed = true; }, nullptr, {}, {}, {}});
  ASSERT_TRUE(window);
  // WebKit emits close when a page's script closes its window. Emitting it by hand gives the same
  // signal without running a script.
  g_signal_emit_by_name((*window)->web_view(), "close");
  // No pump comes in between, so the window is destroyed and the owner told while the signal is
  // still being emitted.
  EXPECT_TRUE(destroyed);
}

TEST_F(WindowTest, TheViewIsAnnouncedBeforeItStartsLoading) {
  // Keeps no value if the callback is never called, in which case the comparison below fails as
  // well.
  std::optional<std::string> uri_when_announced;
  WindowEnvironment environment{context_.get(), nullptr, false, {}, nullptr, {}, {}, {}};
  environment.on_view_created = [&](WebKitWebView* view) {
    const char* uri = webkit_web_view_get_uri(view);
    // A view that has not started loading has a null address, and a std::string must not be built
    // from a null pointer.
    uri_when_announced = uri == nullptr ? "" : uri;
  };
  auto window = Window::create(shipped_main(), std::move(environment));
  ASSERT_TRUE(window);
  EXPECT_EQ(uri_when_announced, "");
  // An address is present once create returns, so loading began after the announcement but still
  // within create.
  EXPECT_NE(webkit_web_view_get_uri((*window)->web_view()), nullptr);
}

}  // namespace
}  // namespace reelmark::shell::platform
