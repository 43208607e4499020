#pragma once
// The overlay on this desktop: an input-only child surface of the page's window (it draws
// nothing, so it is fully invisible, yet takes the pointer over the button).

#include <memory>
#include <string>

#include "platform/app.hpp"
#include "platform/overlay_window.hpp"
#include "snap_layout/snap_overlay.hpp"

namespace reelmark::shell::snap_layout {

class WindowOverlayBackend final : public OverlayBackend {
 public:
  explicit WindowOverlayBackend(platform::App& app) : app_(app) {}

  std::expected<void, std::string> create(std::string_view parent, const SnapLayoutTarget& at,
                                          OverlayPointer& pointer) override;
  void show_at(const SnapLayoutTarget& at) override;
  void hide() override;
  void toggle_maximized() override;

 private:
  platform::App& app_;
  std::string parent_;  // the overlay stays in the window it was created in
  std::unique_ptr<platform::OverlayWindow> window_;
};

// The application's one overlay (managed state), created on first use.
[[nodiscard]] SnapOverlay& snap_overlay(platform::App& app);

}  // namespace reelmark::shell::snap_layout
