#pragma once
// What the outside services hold of an erased account: PostHog (product analytics) and Resend
// (e-mail delivery). This server reaches neither, so it never erases anything there and never
// claims to: the preview says what it cannot check, and every erasure leaves an open obligation
// whose statuses come from the stored row and stay open until something settles them. The
// canvas files the erasure left for the sync service are reported with them ("canvas") until the
// server's purge run has removed them.
#include <nlohmann/json.hpp>

namespace reelmark::backend::functions::admin {

// external_erasure of a preview: per service a description or the reason it could not be checked.
[[nodiscard]] nlohmann::json outside_erasure_preview();

// external_erasure of an outcome, from the obligation ({posthog_status, resend_status,
// canvas_status, ...}).
[[nodiscard]] nlohmann::json outside_erasure_outcome(const nlohmann::json& obligation);

// The answer to a retry of the obligation: {settled, message}.
[[nodiscard]] nlohmann::json outside_erasure_retry(const nlohmann::json& obligation);

}  // namespace reelmark::backend::functions::admin
