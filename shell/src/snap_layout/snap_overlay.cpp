/*
 * Page requests enter through update, which drives the backend; the backend's pointer events come
 * back through the overridden methods and meet in set_hover, which reports to the page.
 */
#include "snap_layout/snap_overlay.hpp"

#include "plugins/log/log.hpp"

namespace reelmark::shell::snap_layout {

void SnapOverlay::offer_emitter(HoverEmitter emitter) {
  std::lock_guard lock(emitter_mutex_);
  if (!emitter_) emitter_ = std::move(emitter);
}

const HoverEmitter* SnapOverlay::emitter() const {
  std::lock_guard lock(emitter_mutex_);
  return emitter_ ? &emitter_ : nullptr;  // set once, never changed afterwards
}

void SnapOverlay::update(const SnapLayoutTarget& target, std::string_view parent) {
  // An equal number passes: after 5, another 5 is applied and 4 is dropped.
  if (target.seq < latest_seq_.load()) return;
  // After an empty target any number is accepted: a reloaded page starts again from 1.
  latest_seq_.exchange(target.empty() ? 0 : target.seq);
  if (exists_) {
    if (target.empty()) {
      backend_->hide();
      set_hover(false);
    } else {
      backend_->show_at(target);
    }
    return;
  }
  if (target.empty()) return;
  if (auto created = backend_->create(parent, target, *this); !created) {
    log::warn(kLogTarget, "snap layout overlay: creating the overlay window failed: {}", created.error());
    return;
  }
  exists_ = true;
}

void SnapOverlay::set_hover(bool value) {
  // exchange yields the previous value, so a run of pointer moves emits once. A change made before
  // an emitter is offered is stored but not sent.
  if (hover_.exchange(value) == value) return;
  if (const HoverEmitter* emit = emitter()) (*emit)(value);
}

void SnapOverlay::pointer_moved() { set_hover(true); }

void SnapOverlay::pointer_left() { set_hover(false); }

void SnapOverlay::released() { backend_->toggle_maximized(); }

}  // namespace reelmark::shell::snap_layout
