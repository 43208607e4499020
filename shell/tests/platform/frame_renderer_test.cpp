/*
 * Tests the choice of WebKit's frame renderer, which depends on whether a device folder holds a
 * render node and is passed on in an environment variable. has_render_node examines a folder,
 * choose_frame_renderer sets the variable where needed, and frame_renderer_in_use reads the
 * variable back. The fixture puts a temporary folder in place of the device folder and clears the
 * variable before and after a test, because the environment is shared by the whole process.
 */
#include "platform/frame_renderer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace reelmark::shell::platform {
namespace {

namespace fs = std::filesystem;

class RendererChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so tests of this fixture that run in parallel processes
    // do not remove each other's folders.
    folder_ =
        fs::temp_directory_path() /
        ("reelmark-dri-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short may have left its entries behind.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    unsetenv(variable);
  }
  void TearDown() override {
    fs::remove_all(folder_);
    unsetenv(variable);
  }
  // The folder holds exactly these (empty) entries.
  void with_entries(const std::vector<const char*>& names) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // The stream is a temporary that closes at the end of the statement, so the entry is on disk
    // before the next step.
    for (const char* name : names) std::ofstream(folder_ / name).put('\0');
  }

  static constexpr const char* variable = "WEBKIT_DISABLE_DMABUF_RENDERER";
  fs::path folder_;
};

TEST_F(RendererChoice, OnlyARenderNodeCountsAsAGpu) {
  struct Case {
    std::vector<const char*> entries;
    bool gpu;
  };
  // A card entry is not enough, whatever its number, and a render node counts with or without a
  // card beside it.
  for (const Case& c : std::initializer_list<Case>{
           {{}, false},
           {{"card0"}, false},
           {{"by-path", "card1"}, false},
           {{"card0", "renderD128"}, true},
           {{"renderD129"}, true},
       }) {
    with_entries(c.entries);
    EXPECT_EQ(has_render_node(folder_), c.gpu) << "entries: " << c.entries.size();
  }
  // A folder that does not exist reads as having no render node, not as an error.
  EXPECT_FALSE(has_render_node(folder_ / "missing"));
}

TEST_F(RendererChoice, WithoutARenderNodeTheSharedMemoryRendererIsChosen) {
  with_entries({"card0"});
  choose_frame_renderer(folder_);
  ASSERT_NE(std::getenv(variable), nullptr);
  EXPECT_STREQ(std::getenv(variable), "1");
}

TEST_F(RendererChoice, WithARenderNodeTheDefaultRendererStays) {
  with_entries({"card0", "renderD128"});
  choose_frame_renderer(folder_);
  EXPECT_EQ(std::getenv(variable), nullptr);
}

TEST_F(RendererChoice, AChoiceInTheEnvironmentIsKept) {
  setenv(variable, "0", 1);
  // The missing folder has no render node and would by itself lead to 1, so the 0 that survives
  // shows that a value already set wins.
  choose_frame_renderer(folder_ / "missing");
  EXPECT_STREQ(std::getenv(variable), "0");
}

TEST_F(RendererChoice, OnlyZeroKeepsTheDmaBufferRenderer) {
  // SetUp has cleared the variable, so this covers the case where nobody has chosen.
  EXPECT_EQ(frame_renderer_in_use(), FrameRenderer::dma_buffers) << "unset";
  struct Case {
    const char* value;
    FrameRenderer renderer;
  };
  // The value is not read as a truth value: true selects shared memory just as 1 does.
  for (const Case& c : std::initializer_list<Case>{{"0", FrameRenderer::dma_buffers},
                                                   {"1", FrameRenderer::shared_memory},
                                                   {"true", FrameRenderer::shared_memory},
                                                   {"", FrameRenderer::shared_memory}}) {
    setenv(variable, c.value, 1);
    EXPECT_EQ(frame_renderer_in_use(), c.renderer) << '"' << c.value << '"';
  }
}

}  // namespace
}  // namespace reelmark::shell::platform
