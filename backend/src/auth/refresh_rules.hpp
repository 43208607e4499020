#pragma once
// What a presented refresh token is worth. Tokens are single use: each use revokes it and
// hands out its child. A revoked token shown again within a short window is a racing tab that
// missed the answer and gets a child of its own; shown later it means the token leaked, and
// the whole session (every token descended from the sign-in) is revoked.
#include <chrono>
#include <optional>

namespace reelmark::backend::auth {

using Clock = std::chrono::system_clock;

// A stored refresh token as far as the rule needs it.
struct PresentedToken {
  bool revoked = false;
  std::optional<Clock::time_point> revoked_at;
  bool session_alive = true;  // the session exists and has not passed its end
};

enum class RefreshDecision {
  rotate,          // revoke it, issue its child
  tolerate_reuse,  // already revoked moments ago: issue another child, keep the family
  revoke_family,   // reuse after the window: end the session, refuse
  refuse,          // the session is gone: refuse, change nothing
};

[[nodiscard]] RefreshDecision decide_refresh(const PresentedToken& token, Clock::time_point now,
                                             std::chrono::seconds reuse_window);

}  // namespace reelmark::backend::auth
