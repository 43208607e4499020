#pragma once
// The snap-layout overlay's rules, apart from the windowing system: a nearly invisible window
// kept over the page's maximise button. The page sends the button's rectangle with a rising
// sequence number; a request older than the last one applied is dropped, an empty rectangle
// hides the overlay and resets the numbering, the overlay is created once, on the first
// non-empty rectangle, and a failed creation is tried again by the next one. The overlay tells
// the page whether the pointer is over the button (`snap-layout-hover`, on each change, once the
// page's emitter is known) and toggles maximise when the button is clicked.
//
// Threads: `offer_emitter` from any thread; everything else on the main thread, which owns the
// overlay window and receives its pointer events.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "lib/snap_layout_target.hpp"

namespace reelmark::shell::snap_layout {

inline constexpr std::string_view kHoverEvent = "snap-layout-hover";
inline constexpr std::string_view kLogTarget = "app_lib::snap_layout::imp";

// Pointer events of the overlay window.
class OverlayPointer {
 public:
  virtual ~OverlayPointer() = default;
  virtual void pointer_moved() = 0;
  virtual void pointer_left() = 0;
  virtual void released() = 0;
};

// What the overlay needs of the windowing system.
class OverlayBackend {
 public:
  virtual ~OverlayBackend() = default;
  // Creates the overlay as a child of the window `parent`, shown on top at `at` without taking
  // the focus, reporting its pointer events to `pointer`; an error says why it could not.
  virtual std::expected<void, std::string> create(std::string_view parent, const SnapLayoutTarget& at,
                                                  OverlayPointer& pointer) = 0;
  virtual void show_at(const SnapLayoutTarget& at) = 0;
  virtual void hide() = 0;
  // Restores the overlay's top-level window when it is maximised, else maximises it.
  virtual void toggle_maximized() = 0;
};

using HoverEmitter = std::function<void(bool hover)>;

class SnapOverlay final : public OverlayPointer {
 public:
  explicit SnapOverlay(std::unique_ptr<OverlayBackend> backend) : backend_(std::move(backend)) {}

  // The first emitter offered is kept; later offers are ignored.
  void offer_emitter(HoverEmitter emitter);
  // A request of the page, for the overlay of the window `parent`.
  void update(const SnapLayoutTarget& target, std::string_view parent);

  void pointer_moved() override;
  void pointer_left() override;
  void released() override;

  [[nodiscard]] bool exists() const { return exists_; }
  [[nodiscard]] bool hover() const { return hover_.load(); }

 private:
  void set_hover(bool value);
  [[nodiscard]] const HoverEmitter* emitter() const;

  std::unique_ptr<OverlayBackend> backend_;
  std::atomic<std::uint64_t> latest_seq_{0};
  std::atomic<bool> hover_{false};
  bool exists_ = false;
  mutable std::mutex emitter_mutex_;
  HoverEmitter emitter_;
};

}  // namespace reelmark::shell::snap_layout
