/*
 * Looks for a render node on disk and, when it finds none, sets an environment variable that
 * frame_renderer_in_use later reads back, so the process environment is the state these functions
 * share.
 */
#include "platform/frame_renderer.hpp"

#include <cstdlib>
#include <string_view>
#include <system_error>

namespace reelmark::shell::platform {
namespace {

constexpr const char* dmabuf_switch = "WEBKIT_DISABLE_DMABUF_RENDERER";

}  // namespace

bool has_render_node(const std::filesystem::path& dri_folder) {
  // With the error_code overloads a missing or unreadable folder ends the loop instead of
  // throwing, and counts as having no render node.
  std::error_code error;
  for (std::filesystem::directory_iterator entry(dri_folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

void choose_frame_renderer(const std::filesystem::path& dri_folder) {
  if (has_render_node(dri_folder)) return;
  // The last argument keeps a value the user or a test set.
  setenv(dmabuf_switch, "1", 0);
}

FrameRenderer frame_renderer_in_use() {
  const char* value = std::getenv(dmabuf_switch);
  return value != nullptr && std::string_view(value) != "0" ? FrameRenderer::shared_memory
                                                            : FrameRenderer::dma_buffers;
}

}  // namespace reelmark::shell::platform
