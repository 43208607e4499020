/*
 * Connects the overlay's rules to a real child window: rectangles go down to the platform window,
 * and its pointer events go back up to the SnapOverlay. The window exists only after a successful
 * create, so show_at and hide must not be called earlier; SnapOverlay keeps to this through its
 * exists_ flag.
 */
#include "snap_layout/window_overlay_backend.hpp"

namespace reelmark::shell::snap_layout {
namespace {

platform::PhysicalRect rect_of(const SnapLayoutTarget& at) {
  return {.x = at.x, .y = at.y, .width = at.width, .height = at.height};
}

struct SnapOverlayState {
  std::shared_ptr<SnapOverlay> overlay;
};

}  // namespace

std::expected<void, std::string> WindowOverlayBackend::create(std::string_view parent,
                                                              const SnapLayoutTarget& at,
                                                              OverlayPointer& pointer) {
  platform::Window* window = app_.find_window(parent);
  if (!window) return std::unexpected("window \"" + std::string(parent) + "\" is gone");
  // The callbacks hold `pointer` by reference, so it must outlive the overlay window.
  auto created = platform::OverlayWindow::create(*window, rect_of(at),
                                                 {.pointer_moved = [&pointer] { pointer.pointer_moved(); },
                                                  .pointer_left = [&pointer] { pointer.pointer_left(); },
                                                  .released = [&pointer] { pointer.released(); }});
  if (!created) return std::unexpected(created.error());
  parent_ = std::string(parent);
  window_ = std::move(*created);
  return {};
}

void WindowOverlayBackend::show_at(const SnapLayoutTarget& at) { window_->show_at(rect_of(at)); }

void WindowOverlayBackend::hide() { window_->hide(); }

void WindowOverlayBackend::toggle_maximized() {
  // Looked up by label at each click, so a parent that has closed meanwhile makes this a no-op.
  if (platform::Window* root = app_.find_window(parent_)) root->toggle_maximize();
}

SnapOverlay& snap_overlay(platform::App& app) {
  // The returned reference stays valid after `state` goes, because the managed state shares
  // ownership of the overlay.
  if (auto state = app.state().try_get<SnapOverlayState>()) return *state->overlay;
  app.state().manage(
      SnapOverlayState{std::make_shared<SnapOverlay>(std::make_unique<WindowOverlayBackend>(app))});
  return *app.state().try_get<SnapOverlayState>()->overlay;
}

}  // namespace reelmark::shell::snap_layout
