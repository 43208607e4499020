#include "auth/refresh_rules.hpp"

namespace reelmark::backend::auth {

RefreshDecision decide_refresh(const PresentedToken& token, Clock::time_point now,
                               std::chrono::seconds reuse_window) {
  if (!token.session_alive) return RefreshDecision::refuse;
  if (!token.revoked) return RefreshDecision::rotate;
  // A token revoked without a time (or in the future by clock skew) gets no grace.
  if (token.revoked_at && *token.revoked_at <= now && now - *token.revoked_at <= reuse_window) {
    return RefreshDecision::tolerate_reuse;
  }
  return RefreshDecision::revoke_family;
}

}  // namespace reelmark::backend::auth
