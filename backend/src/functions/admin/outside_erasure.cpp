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

constexpr std::array<OutsideService, 2> outside_services{{{"posthog", "PostHog"}, {"resend", "Resend"}}};

std::string unreachable_reason(const OutsideService& service) {
  return "no connection to " + std::string(service.name) + " is configured on this server";
}

std::string obligation_status(const json& obligation, const OutsideService& service) {
  return obligation.value(std::string(service.key) + "_status", "pending");
}

bool status_settles(std::string_view status) { return status == "verified_gone" || status == "not_present"; }

bool obligation_settled(const json& obligation) {
  for (const auto& service : outside_services) {
    if (!status_settles(obligation_status(obligation, service))) return false;
  }
  return true;
}

std::string open_obligation_message() {
  return "PostHog and Resend cannot be reached from this server, so nothing they hold for this account has "
         "been "
         "erased. The obligation stays open until both are settled.";
}

}  // namespace

json outside_erasure_preview() {
  json preview = json::object();
  for (const auto& service : outside_services) {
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
  const bool all_settled = obligation_settled(obligation);
  outcome["executed"] = true;
  outcome["settled"] = all_settled;
  outcome["obligation_open"] = !all_settled;
  outcome["message"] = all_settled ? "" : open_obligation_message();
  return outcome;
}

json outside_erasure_retry(const json& obligation) {
  const bool all_settled = obligation_settled(obligation);
  return {{"settled", all_settled}, {"message", all_settled ? "" : open_obligation_message()}};
}

}  // namespace reelmark::backend::functions::admin
