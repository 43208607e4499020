// The record the application is built from: the compiled-in configuration, the package
// information, the default window icon, the access-control authority and the embedded page.
// `build_generated_context` is generated at build time from the data files in shell/config/; it
// runs once, on the start-up thread, and the context is read-only afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "context/access_authority.hpp"
#include "context/shell_config.hpp"

namespace reelmark::shell::assets {
class EmbeddedAssets;
}

namespace reelmark::shell::context {

// RGBA, 8 bits per channel, rows top to bottom. The pixels are constant program data, borrowed.
struct WindowIcon {
  std::span<const std::uint8_t> rgba;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The context owns the asset table in a heap block of its own and releases it exactly once.
struct EmbeddedAssetsDeleter {
  void operator()(assets::EmbeddedAssets* table) const noexcept;
};
using OwnedAssets = std::unique_ptr<assets::EmbeddedAssets, EmbeddedAssetsDeleter>;

struct GeneratedContext {
  ShellConfig config;
  AppPackageInfo package_info;
  std::optional<WindowIcon> default_window_icon;
  AccessAuthority authority;
  OwnedAssets assets;
};

// Takes ownership of `table`. Returns only a complete context: a built-in value that does not
// parse (the development URL, the package version, a page address) raises `platform::Panic`,
// releasing everything built so far.
[[nodiscard]] GeneratedContext build_generated_context(assets::EmbeddedAssets table);

}  // namespace reelmark::shell::context
