// The updater: checks the release manifest of the configured endpoint, downloads the newer
// package with progress events, checks its minisign signature against the configured public key
// and installs it. On this system the package is the new program file, and installing replaces
// the running program's file atomically (written beside it, flushed, renamed over it).
//
// Threads: check and download_and_install block; they run on the command worker thread. The last
// checked release is kept behind a lock for the download that follows.
#pragma once

#include <chrono>
#include <cstddef>
#include <expected>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include <nlohmann/json.hpp>

#include "context/semver.hpp"
#include "plugins/updater/release.hpp"

namespace reelmark::shell::plugins::updater {

struct UpdaterSettings {
  std::string endpoint;  // the manifest address
  std::string public_key;
};

// Reads the "updater" plugin settings: {endpoints: [url, …], pubkey}.
[[nodiscard]] std::expected<UpdaterSettings, std::string> read_settings(const nlohmann::json* settings);

// The page's progress events: {event: "Started", data: {contentLength}}, {event: "Progress",
// data: {chunkLength}}, {event: "Finished"}.
using ProgressSink = std::function<void(nlohmann::json event)>;

class Updater {
 public:
  Updater(UpdaterSettings settings, context::SemVer current, std::filesystem::path program);

  // A newer release than the running one, or nothing.
  [[nodiscard]] std::expected<std::optional<Release>, std::string> check(std::chrono::milliseconds timeout,
                                                                         std::stop_token stop = {});

  // Downloads the release found by the last check, verifies it and installs it.
  [[nodiscard]] std::expected<void, std::string> download_and_install(const ProgressSink& progress,
                                                                      std::stop_token stop = {});

  [[nodiscard]] const context::SemVer& current() const { return current_; }

 private:
  UpdaterSettings settings_;
  context::SemVer current_;
  std::filesystem::path program_;
  std::mutex mutex_;
  std::optional<Release> pending_;
};

// Replaces `program` with `package` atomically, keeping its permission bits.
[[nodiscard]] std::expected<void, std::string> install_program(const std::filesystem::path& program,
                                                               std::string_view package);

// The running program's file: the target of /proc/self/exe.
[[nodiscard]] std::expected<std::filesystem::path, std::string> running_program();

}  // namespace reelmark::shell::plugins::updater
