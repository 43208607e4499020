#pragma once
// How the web view hands its frames to the window. WebKitGTK's default renderer passes them as
// DMA buffers; without a GPU render node it makes them with Mesa's software renderer, which costs
// the page process about 150 MB more at start and keeps growing with every change of its
// composited layers (a tab switch, the split view). Such a machine gets WebKit's
// shared-memory renderer instead. A choice already made in the environment is kept.

#include <filesystem>

namespace reelmark::shell::platform {

enum class FrameRenderer { dma_buffers, shared_memory };

// Whether `dri_folder` (normally /dev/dri) holds a GPU render node ("renderD128", ...).
[[nodiscard]] bool has_render_node(const std::filesystem::path& dri_folder);

// Sets WEBKIT_DISABLE_DMABUF_RENDERER when the machine has no render node and the variable is
// not set yet. Call before the first web context exists: WebKit reads it once per process, and
// the page processes inherit it.
void choose_frame_renderer(const std::filesystem::path& dri_folder = "/dev/dri");

// The renderer WebKit takes from the environment: WEBKIT_DISABLE_DMABUF_RENDERER set to anything
// but "0" turns the DMA-buffer renderer off.
[[nodiscard]] FrameRenderer frame_renderer_in_use();

}  // namespace reelmark::shell::platform
