// A run under test points the updater at a release server of its own, with a key pair of its own:
// the shipped public key has no private half anywhere. Honoured only when the shell runs under
// automation (a WebDriver session, which already controls everything the page can do) and only
// for a release server on this machine's loopback interface, so the environment of an ordinary
// launch can never redirect or re-key the updates of an installed program.
#pragma once

#include <expected>
#include <functional>
#include <string>
#include <string_view>

#include "plugins/updater/updater.hpp"

namespace reelmark::shell::plugins::updater {

inline constexpr const char* kTestEndpointVariable = "REELMARK_TEST_UPDATER_ENDPOINT";
inline constexpr const char* kTestPublicKeyVariable = "REELMARK_TEST_UPDATER_PUBKEY";

// Reads one environment variable; null when unset.
using EnvironmentLookup = std::function<const char*(const char* name)>;

enum class OverrideUse { None, Applied, IgnoredWithoutAutomation };

struct RunSettings {
  UpdaterSettings settings;
  OverrideUse override_use = OverrideUse::None;
};

// The configured settings, or the test's endpoint and key in their place.
[[nodiscard]] std::expected<RunSettings, std::string> settings_for_run(UpdaterSettings configured,
                                                                       bool automation,
                                                                       const EnvironmentLookup& environment);

}  // namespace reelmark::shell::plugins::updater
