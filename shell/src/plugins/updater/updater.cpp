/*
 * Runs an update in two steps that share one remembered release. A check fetches and parses the
 * manifest and, when its version is newer, stores the release in `pending_`. The install step
 * copies that release, fetches its package into memory, verifies the signature and only then
 * replaces the program file. Without a stored release the install is refused, so a check that
 * found one has to come first.
 */
#include "plugins/updater/updater.hpp"

#include <system_error>

#include "plugins/fs/atomic_write.hpp"
#include "plugins/updater/http_get.hpp"
#include "plugins/updater/minisign.hpp"

namespace reelmark::shell::plugins::updater {
namespace {

constexpr std::chrono::minutes kDownloadTimeout{30};

}  // namespace

std::expected<UpdaterSettings, std::string> read_settings(const nlohmann::json* settings) {
  if (settings == nullptr || !settings->is_object()) return std::unexpected("the updater has no settings");
  const auto endpoints = settings->find("endpoints");
  // The first endpoint alone is used. The tests run left to right, so `front()` is reached with a
  // non-empty array.
  if (endpoints == settings->end() || !endpoints->is_array() || endpoints->empty() ||
      !endpoints->front().is_string()) {
    return std::unexpected("the updater settings name no endpoint");
  }
  const auto pubkey = settings->find("pubkey");
  if (pubkey == settings->end() || !pubkey->is_string() || pubkey->get_ref<const std::string&>().empty()) {
    return std::unexpected("the updater settings carry no public key");
  }
  return UpdaterSettings{.endpoint = endpoints->front().get<std::string>(),
                         .public_key = pubkey->get<std::string>()};
}

Updater::Updater(UpdaterSettings settings, context::SemVer current, std::filesystem::path program)
    : settings_(std::move(settings)), current_(std::move(current)), program_(std::move(program)) {}

std::expected<std::optional<Release>, std::string> Updater::check(std::chrono::milliseconds timeout,
                                                                  std::stop_token stop) {
  auto manifest =
      http_get(settings_.endpoint, timeout, {.started = {}, .chunk = {}, .stop = std::move(stop)});
  if (!manifest) return std::unexpected(manifest.error());
  auto release = read_release(manifest->body, target_name());
  if (!release) return std::unexpected(release.error());
  // Taken after the network call, so a slow server does not hold the lock. A failed check has
  // already returned and leaves an earlier `pending_` in place.
  std::lock_guard lock(mutex_);
  // Equal versions count as no update: with 1.2.0 running, a manifest version of 1.2.0+7 compares
  // equal. Clearing `pending_` keeps a later install from using a release found before.
  if (compare_versions(release->version, current_) <= 0) {
    pending_.reset();
    return std::nullopt;
  }
  pending_ = *release;
  return std::move(*release);
}

std::expected<void, std::string> Updater::download_and_install(const ProgressSink& progress,
                                                               std::stop_token stop) {
  // A copy, so the lock is free during the long download, and a check running meanwhile cannot mix
  // one release's address with another's signature.
  std::optional<Release> release;
  {
    std::lock_guard lock(mutex_);
    release = pending_;
  }
  if (!release) return std::unexpected("no update to install: check for an update first");
  const FetchProgress events{
      .started =
          [&](std::optional<std::size_t> length) {
            progress({{"event", "Started"},
                      {"data", {{"contentLength", length ? nlohmann::json(*length) : nlohmann::json()}}}});
          },
      .chunk =
          [&](std::size_t length) {
            progress({{"event", "Progress"}, {"data", {{"chunkLength", length}}}});
          },
      .stop = std::move(stop)};
  auto package = http_get(release->url, kDownloadTimeout, events);
  if (!package) return std::unexpected(package.error());
  // Marks the end of the transfer; verification and installation still follow and can fail.
  progress({{"event", "Finished"}});
  if (auto verified = verify_minisign(settings_.public_key, release->signature, package->body); !verified) {
    return std::unexpected("cannot verify the update: " + verified.error());
  }
  return install_program(program_, package->body);
}

std::expected<void, std::string> install_program(const std::filesystem::path& program,
                                                 std::string_view package) {
  if (auto written = fs::write_atomically(program, package); !written) {
    return std::unexpected("cannot install the update: " + written.error());
  }
  return {};
}

// Linux marks the link's target as deleted once another file is renamed over it, so the path has
// to be read before an install.
std::expected<std::filesystem::path, std::string> running_program() {
  std::error_code error;
  auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::unexpected("cannot find the running program's file: " + error.message());
  return program;
}

}  // namespace reelmark::shell::plugins::updater
