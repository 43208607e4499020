/*
 * Picks the release server and key for one run from the configured settings and two environment
 * variables. The variables take effect as a pair, under automation, and with a loopback address.
 * With neither set, or without automation, the configured settings pass through unchanged; an
 * incomplete or non-loopback pair under automation is an error.
 */
#include "plugins/updater/test_override.hpp"

#include <fmt/core.h>

#include "plugins/updater/http_get.hpp"

namespace reelmark::shell::plugins::updater {
namespace {

// Unset becomes empty, so an empty variable counts as unset.
std::string variable(const EnvironmentLookup& environment, const char* name) {
  const char* value = environment(name);
  return value != nullptr ? value : "";
}

}  // namespace

std::expected<RunSettings, std::string> settings_for_run(UpdaterSettings configured, bool automation,
                                                         const EnvironmentLookup& environment) {
  std::string endpoint = variable(environment, kTestEndpointVariable);
  std::string public_key = variable(environment, kTestPublicKeyVariable);
  if (endpoint.empty() && public_key.empty()) return RunSettings{std::move(configured), OverrideUse::None};
  // Tested before the pair is validated: outside automation even a half-set pair or a remote
  // address leaves the configured settings in force instead of failing.
  if (!automation) return RunSettings{std::move(configured), OverrideUse::IgnoredWithoutAutomation};
  if (endpoint.empty() || public_key.empty()) {
    return std::unexpected(fmt::format("a test release server needs both {} and {}", kTestEndpointVariable,
                                       kTestPublicKeyVariable));
  }
  if (!loopback_http_address(endpoint)) {
    return std::unexpected(fmt::format("{} must be an http address on the loopback interface, not {}",
                                       kTestEndpointVariable, endpoint));
  }
  return RunSettings{{.endpoint = std::move(endpoint), .public_key = std::move(public_key)},
                     OverrideUse::Applied};
}

}  // namespace reelmark::shell::plugins::updater
