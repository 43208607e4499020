#include "context/generated_context.hpp"

#include <memory>
#include <utility>

#include "context/shipped_context.hpp"
#include "platform/assets/embedded_assets.hpp"

namespace reelmark::shell::context {

void EmbeddedAssetsDeleter::operator()(assets::EmbeddedAssets* table) const noexcept {
  std::default_delete<assets::EmbeddedAssets>()(table);
}

GeneratedContext build_generated_context(assets::EmbeddedAssets table) {
  // Identity, window records, development URL, build and packaging settings, plugin settings.
  ShellConfig config = shipped::config();
  // The table record moves into a heap block of its own; the files it refers to stay where the
  // program stores them.
  OwnedAssets boxed(std::make_unique<assets::EmbeddedAssets>(std::move(table)).release());
  AppPackageInfo package_info = shipped::package_info();
  return GeneratedContext{
      .config = std::move(config),
      .package_info = std::move(package_info),
      .default_window_icon = shipped::default_window_icon(),
      .authority = shipped_access_authority(),
      .assets = std::move(boxed),
  };
}

}  // namespace reelmark::shell::context
