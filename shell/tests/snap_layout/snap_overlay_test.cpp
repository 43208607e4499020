/*
 * Checks SnapOverlay against a fake backend that writes each request it receives into a shared
 * text log. A test feeds targets through update and pointer events through pointer_moved,
 * pointer_left and released, then compares the whole log or the list of reported hover changes, so
 * an extra call fails as surely as a missing one. The log lives outside the backend because the
 * overlay takes ownership of the backend. Between them the tests cover ordering by sequence
 * number, retry after a failed creation, hover reporting and the maximise toggle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/core.h>

#include "snap_layout/snap_overlay.hpp"

namespace reelmark::shell::snap_layout {
namespace {

// Records what the overlay asks of the windowing system.
struct Calls {
  std::vector<std::string> log{};
  // How many of the next create calls fail; the backend counts it down, so 1 means one failure
  // followed by successes.
  int failing_creations = 0;
};

// Holds a reference to the test's Calls, since the overlay owns the backend and the test still has
// to read the log. Calls must therefore be declared before the overlay, so that it is destroyed
// after it.
class FakeBackend final : public OverlayBackend {
 public:
  explicit FakeBackend(Calls& calls) : calls_(calls) {}
  // The pointer receiver is left unnamed because the tests call the overlay's pointer methods
  // directly. The parent goes into the log here but is not part of show_at, so a log line tells
  // which window was chosen at creation.
  std::expected<void, std::string> create(std::string_view parent, const SnapLayoutTarget& at,
                                          OverlayPointer&) override {
    if (calls_.failing_creations > 0) {
      --calls_.failing_creations;
      calls_.log.push_back("create failed");
      return std::unexpected(std::string("no surface"));
    }
    calls_.log.push_back(fmt::format("create {} {},{} {}x{}", parent, at.x, at.y, at.width, at.height));
    return {};
  }
  void show_at(const SnapLayoutTarget& at) override {
    calls_.log.push_back(fmt::format("show {},{} {}x{}", at.x, at.y, at.width, at.height));
  }
  void hide() override { calls_.log.push_back("hide"); }
  void toggle_maximized() override { calls_.log.push_back("toggle"); }

 private:
  Calls& calls_;
};

SnapLayoutTarget button(std::uint64_t seq, std::int32_t x = 10) { return {x, 0, 46, 32, seq}; }
// Zero width and height make an empty target, which asks for the overlay to be hidden but still
// carries a sequence number.
SnapLayoutTarget hidden(std::uint64_t seq) { return {0, 0, 0, 0, seq}; }

TEST(SnapOverlay, SequenceNumbersEmptyTargetsAndCreateOnce) {
  struct Case {
    const char* what;
    std::vector<SnapLayoutTarget> targets;
    std::vector<std::string> calls;
  };
  // While the button is shown, a lower number is dropped (3 then 2) and an equal one is applied.
  // After an empty target the count may restart: 5, empty 6, then 1 is expected to log a show at x
  // 30. A size counts as empty when either side is zero or negative, as with 46 by 0 or -1 by 32.
  // The first usable target logs a create, later ones a show.
  for (const auto& c : std::initializer_list<Case>{
           {"an older request is dropped", {button(3, 10), button(2, 20)}, {"create main 10,0 46x32"}},
           {"an equal number is applied",
            {button(3, 10), button(3, 20)},
            {"create main 10,0 46x32", "show 20,0 46x32"}},
           {"an older empty request is dropped too", {button(3), hidden(2)}, {"create main 10,0 46x32"}},
           {"no number after a numbered one is dropped",
            {button(5), button(0, 30)},
            {"create main 10,0 46x32"}},
           {"no number after an empty one is applied",
            {button(5), hidden(6), button(0, 30)},
            {"create main 10,0 46x32", "hide", "show 30,0 46x32"}},
           {"a reloaded page counts from 1 again",
            {button(5), hidden(6), button(1, 30)},
            {"create main 10,0 46x32", "hide", "show 30,0 46x32"}},
           {"an empty first target creates nothing", {hidden(1), {0, 0, 46, 0, 2}, {0, 0, -46, 32, 3}}, {}},
           {"zero height or negative width hides",
            {button(1), {10, 0, 46, 0, 2}, button(3), {10, 0, -1, 32, 4}},
            {"create main 10,0 46x32", "hide", "show 10,0 46x32", "hide"}},
       }) {
    // A fresh log and overlay for each case, so no sequence number carries over from the case
    // before.
    Calls calls;
    SnapOverlay overlay(std::make_unique<FakeBackend>(calls));
    for (const auto& target : c.targets) overlay.update(target, "main");
    EXPECT_EQ(calls.log, c.calls) << c.what;
  }
}

TEST(SnapOverlay, AFailedCreationIsTriedAgainByTheNextTarget) {
  Calls calls{.failing_creations = 1};
  SnapOverlay overlay(std::make_unique<FakeBackend>(calls));
  overlay.update(button(1), "main");
  EXPECT_FALSE(overlay.exists());
  // Nothing was created yet, so this empty target must leave no "hide" in the log.
  overlay.update(hidden(2), "main");
  overlay.update(button(3, 20), "main");
  EXPECT_TRUE(overlay.exists());
  // A different parent name here must lead to a show, not to a second create.
  overlay.update(button(4, 30), "other");
  EXPECT_EQ(calls.log,
            (std::vector<std::string>{"create failed", "create main 20,0 46x32", "show 30,0 46x32"}))
      << "the overlay stays in the window it was created in";
}

TEST(SnapOverlay, HoverIsReportedOnceForEachChange) {
  Calls calls;
  SnapOverlay overlay(std::make_unique<FakeBackend>(calls));
  std::vector<bool> heard;
  overlay.offer_emitter([&heard](bool hover) { heard.push_back(hover); });
  // The first emitter has to stay in place; if this one were called, the test would fail at once.
  overlay.offer_emitter([](bool) { FAIL() << "a later emitter replaced the first"; });
  overlay.update(button(1), "main");

  overlay.pointer_moved();  // enters
  overlay.pointer_moved();
  overlay.pointer_moved();
  overlay.pointer_left();
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));

  // Hidden while the pointer is over it: one false, and the leave that follows says nothing.
  overlay.pointer_moved();
  overlay.update(hidden(2), "main");
  overlay.pointer_left();
  EXPECT_EQ(heard, (std::vector<bool>{true, false, true, false}));
  EXPECT_FALSE(overlay.hover());
}

// The pointer enters before an emitter exists, so that true is recorded in hover() but not
// replayed later. The second move changes nothing, which leaves the false from pointer_left as the
// one value heard.
TEST(SnapOverlay, HoverBeforeThePageIsKnownIsTrackedButNotSent) {
  Calls calls;
  SnapOverlay overlay(std::make_unique<FakeBackend>(calls));
  overlay.update(button(1), "main");
  overlay.pointer_moved();
  EXPECT_TRUE(overlay.hover());
  std::vector<bool> heard;
  overlay.offer_emitter([&heard](bool hover) { heard.push_back(hover); });
  overlay.pointer_moved();
  overlay.pointer_left();
  EXPECT_EQ(heard, (std::vector<bool>{false}));
}

// Two releases give two toggles: the overlay is not expected to merge them or to wait for a
// pointer move first.
TEST(SnapOverlay, ReleasingTheButtonTogglesMaximise) {
  Calls calls;
  SnapOverlay overlay(std::make_unique<FakeBackend>(calls));
  overlay.update(button(1), "main");
  overlay.released();
  overlay.released();
  EXPECT_EQ(calls.log, (std::vector<std::string>{"create main 10,0 46x32", "toggle", "toggle"}));
}

}  // namespace
}  // namespace reelmark::shell::snap_layout
