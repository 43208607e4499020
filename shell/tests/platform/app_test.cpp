// The application's event loop on a real X display: windows marked for creation exist before
// setup runs, a failing setup ends the loop as a panic, and the loop ends when the last window
// closes.
#include "platform/app.hpp"

#include <gtest/gtest.h>

#include "platform/panic.hpp"

namespace reelmark::shell::platform {
namespace {

// Sets only the product name and the windows; everything else in the context keeps its default.
context::GeneratedContext context_with(std::vector<context::WindowRecord> records) {
  context::GeneratedContext context{};
  context.package_info.product_name = "Reelmark";
  context.config.app.window_records = std::move(records);
  return context;
}

// The blank page needs no server or bundled files. create decides whether the application makes
// the window by itself or leaves that to a create_window call.
context::WindowRecord record(std::string label, bool create) {
  context::WindowRecord r;
  r.label = std::move(label);
  r.create = create;
  r.url = context::CustomProtocolUrl{context::Url::parse("about:blank").value()};
  return r;
}

TEST(App, CreatesMarkedWindowsBeforeSetupAndPanicsWhenSetupFails) {
  // Both flags start at the opposite of what is expected, so the test also fails if setup never
  // runs.
  bool saw_window = false;
  bool saw_unmarked = true;
  Builder builder;
  builder.setup([&](App& app) -> std::expected<void, std::string> {
    saw_window = app.find_window("auto") != nullptr;
    saw_unmarked = app.find_window("manual") != nullptr;
    return std::unexpected(std::string("no menu"));
  });
  // Building must succeed although setup will fail: setup's error surfaces in run, not here.
  auto app = std::move(builder).build(context_with({record("auto", true), record("manual", false)}), {});
  ASSERT_TRUE(app) << app.error();
  try {
    (void)(*app)->run();
    FAIL() << "expected the setup failure to leave the loop as a panic";
  } catch (const Panic& panic) {
    // The panic's text is a fixed prefix followed by the message that setup returned.
    EXPECT_STREQ(panic.what(), "Failed to setup app: no menu");
  }
  EXPECT_TRUE(saw_window);
  EXPECT_FALSE(saw_unmarked);
}

TEST(App, LoopEndsWithCodeZeroWhenTheLastWindowCloses) {
  Builder builder;
  builder.setup([](App& app) -> std::expected<void, std::string> {
    // A record not marked for creation can still be opened by hand; the mark matters only for the
    // windows made before setup.
    auto created = app.create_window(record("main", false));
    if (!created) return std::unexpected(created.error());
    // The first window still holds the label, so a second one must be refused. Should it be
    // created, setup returns an error and run panics.
    if (app.create_window(record("main", false))) return std::unexpected(std::string("label reused"));
    (*created)->close();
    return {};
  });
  auto app = std::move(builder).build(context_with({}), {});
  ASSERT_TRUE(app) << app.error();
  // Nothing else stops the loop: run returns only because the sole window was closed during setup.
  EXPECT_EQ((*app)->run(), 0);
  EXPECT_EQ((*app)->find_window("main"), nullptr);
}

// Dialogs that take the window's icon (About) show the product's, not a missing image.
TEST(App, WindowsCarryTheContextsIcon) {
  // Two pixels wide, three high, four bytes each: 24 bytes.
  std::vector<std::uint8_t> pixels(2 * 3 * 4);
  // The largest value is 23 * 9 = 207, which fits a byte, so all the bytes differ and swapped
  // channels or rows would be noticed.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 9);
  auto context = context_with({});
  context.default_window_icon = context::WindowIcon{pixels, 2, 3};
  Builder builder;
  std::vector<std::uint8_t> shown;
  int width = 0;
  int height = 0;
  builder.setup([&](App& app) -> std::expected<void, std::string> {
    auto created = app.create_window(record("main", false));
    if (!created) return std::unexpected(created.error());
    // Without an icon the sizes stay 0 and shown stays empty, so the checks after run fail.
    if (GdkPixbuf* icon = gtk_window_get_icon((*created)->gtk_window())) {
      width = gdk_pixbuf_get_width(icon);
      height = gdk_pixbuf_get_height(icon);
      // Rows may be padded, so each is copied from its own start and only width * 4 = 8 bytes are
      // taken.
      const int stride = gdk_pixbuf_get_rowstride(icon);
      const guint8* row = gdk_pixbuf_read_pixels(icon);
      for (int y = 0; y < height; ++y)
        shown.insert(shown.end(), row + y * stride, row + y * stride + width * 4);
    }
    (*created)->close();
    return {};
  });
  auto app = std::move(builder).build(std::move(context), {});
  ASSERT_TRUE(app) << app.error();
  EXPECT_EQ((*app)->run(), 0);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 3);
  EXPECT_EQ(shown, pixels);
}

}  // namespace
}  // namespace reelmark::shell::platform
