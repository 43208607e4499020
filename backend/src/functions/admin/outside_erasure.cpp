/*
 * Turns the stored obligation of an erased account into the status and message fields of the
 * answers, without contacting any service. The functions work from the JSON passed in and a fixed
 * table of services, and keep nothing between calls. Each service's status and the canvas status
 * go through the same test, and the obligation is settled only when all of them pass it. The
 * obligation must be a JSON object, as value() of nlohmann::json throws on other types.
 */
#include "functions/admin/outside_erasure.hpp"

#include <array>
#include <string>
#include <string_view>

namespace reelmark::backend::functions::admin {
namespace {

using nlohmann::json;

struct OutsideService {
  std::string_view key;   // field of external_erasure and prefix of the obligation's status column
  std::string_view name;  // as the console names it
};

// A new entry extends the preview, the outcome and the settled test by itself, but the sentence in
// open_obligation_message names the services by hand and must be changed with it.
constexpr std::array<OutsideService, 2> outside_services{{{"posthog", "PostHog"}, {"resend", "Resend"}}};

std::string unreachable_reason(const OutsideService& service) {
  return "no connection to " + std::string(service.name) + " is configured on this server";
}

// For the key "posthog" this reads posthog_status. An absent field counts as pending, so an empty
// obligation is reported as open.
std::string obligation_status(const json& obligation, const OutsideService& service) {
  return obligation.value(std::string(service.key) + "_status", "pending");
}

// Every other text, such as "pending", "failed" or a status unknown here, keeps the obligation
// open.
bool status_settles(std::string_view status) { return status == "verified_gone" || status == "not_present"; }

bool outside_settled(const json& obligation) {
  for (const auto& service : outside_services) {
    if (!status_settles(obligation_status(obligation, service))) return false;
  }
  return true;
}

// The canvas files of what went with the account and of its own folder, which this server's
// purge run removes through the sync service after the erasure.
std::string canvas_status(const json& obligation) { return obligation.value("canvas_status", "pending"); }

bool obligation_settled(const json& obligation) {
  return outside_settled(obligation) && status_settles(canvas_status(obligation));
}

std::string canvas_message(std::string_view status) {
  return status == "failed"
             ? "The sync service has not yet removed the canvas files of this account: the last "
               "attempt failed and the server tries again on its next purge run."
             : "The canvas files of this account are still to be removed by the sync service on the "
               "server's next purge run.";
}

// Empty exactly when obligation_settled is true, because the two conditions are the two halves of
// that test. With both open, the canvas sentence follows the first one after a space.
std::string open_obligation_message(const json& obligation) {
  std::string message;
  if (!outside_settled(obligation)) {
    message =
        "PostHog and Resend cannot be reached from this server, so nothing they hold for this account has "
        "been erased. The obligation stays open until both are settled.";
  }
  if (const auto canvas = canvas_status(obligation); !status_settles(canvas)) {
    message += (message.empty() ? "" : " ") + canvas_message(canvas);
  }
  return message;
}

}  // namespace

json outside_erasure_preview() {
  json preview = json::object();
  for (const auto& service : outside_services) {
    // present is false beside an error saying that no check was possible, so it is no finding
    // about the service.
    preview[std::string(service.key)] = {{"error", unreachable_reason(service)}, {"present", false}};
  }
  return preview;
}

json outside_erasure_outcome(const json& obligation) {
  json outcome = json::object();
  for (const auto& service : outside_services) {
    const std::string status = obligation_status(obligation, service);
    outcome[std::string(service.key)] = {
        {"status", status},
        {"still_present", false},
        {"api_message", status_settles(status) ? "" : unreachable_reason(service)}};
  }
  const std::string canvas = canvas_status(obligation);
  // Unlike the entries above, still_present follows the status here: pending or failed gives true.
  outcome["canvas"] = {{"status", canvas},
                       {"still_present", !status_settles(canvas)},
                       {"api_message", status_settles(canvas) ? "" : canvas_message(canvas)}};
  const bool all_settled = obligation_settled(obligation);
  outcome["executed"] = true;
  outcome["settled"] = all_settled;
  outcome["obligation_open"] = !all_settled;
  outcome["message"] = open_obligation_message(obligation);
  return outcome;
}

json outside_erasure_retry(const json& obligation) {
  return {{"settled", obligation_settled(obligation)}, {"message", open_obligation_message(obligation)}};
}

}  // namespace reelmark::backend::functions::admin
