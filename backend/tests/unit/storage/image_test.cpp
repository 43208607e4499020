/*
 * Checks image rendering on real encoded pictures. picture encodes a black image, render_image
 * transforms the bytes, and size_of decodes the result to measure it, so the sizes come from the
 * output itself and not from what the renderer reports.
 */
#include <gtest/gtest.h>

#include <vips/vips.h>

#include "storage/image.hpp"

namespace reelmark::backend::storage {
namespace {

// A 200 x 100 image in the given format, made with the image library itself.
std::string picture(const char* suffix) {
  VipsImage* black = nullptr;
  EXPECT_EQ(vips_black(&black, 200, 100, "bands", 3, nullptr), 0);
  void* buffer = nullptr;
  std::size_t length = 0;
  // The suffix selects the encoder. libvips allocates the buffer, so the bytes are copied into a
  // string before g_free releases it.
  EXPECT_EQ(vips_image_write_to_buffer(black, suffix, &buffer, &length, nullptr), 0);
  g_object_unref(black);
  std::string bytes(static_cast<const char*>(buffer), length);
  g_free(buffer);
  return bytes;
}

std::pair<int, int> size_of(const std::string& bytes) {
  // libvips does not copy the input, so bytes must outlive the image.
  VipsImage* image = vips_image_new_from_buffer(bytes.data(), bytes.size(), "", nullptr);
  EXPECT_NE(image, nullptr);
  const std::pair size{vips_image_get_width(image), vips_image_get_height(image)};
  g_object_unref(image);
  return size;
}

TEST(RenderImage, ResizesByModeAndKeepsTheFormat) {
  // The first render starts the library; the fixtures need it started too.
  ASSERT_TRUE(render_image(picture(".png"), "image/png", {10, 10}).has_value());
  struct Case {
    Transform transform;
    std::pair<int, int> size;
  };
  for (const auto& [suffix, type] :
       {std::pair{".png", "image/png"}, {".jpg", "image/jpeg"}, {".webp", "image/webp"}}) {
    // The source is 200 x 100. In a 50 x 50 box, contain scales by the smaller ratio, 50/200,
    // giving 50 x 25, while cover fills the box. Fill ignores the proportions. With one side
    // missing the other sets the scale: width 80 gives height 40, height 20 gives width 40.
    for (const auto& c : std::initializer_list<Case>{
             {{50, 50, 80, Resize::cover}, {50, 50}},
             {{50, 50, 80, Resize::contain}, {50, 25}},
             {{40, 60, 80, Resize::fill}, {40, 60}},
             {{80, std::nullopt, 80, Resize::cover}, {80, 40}},
             {{std::nullopt, 20, 80, Resize::cover}, {40, 20}},
         }) {
      const auto rendition = render_image(picture(suffix), type, c.transform);
      ASSERT_TRUE(rendition.has_value()) << type << ": " << rendition.error();
      EXPECT_EQ(rendition->content_type, type == std::string_view("image/jpeg") ? "image/jpeg" : type);
      EXPECT_EQ(size_of(rendition->bytes), c.size) << type;
    }
  }
}

// The two failed renders separate the causes: bad bytes under a supported type, then a valid
// picture under an unsupported one.
TEST(RenderImage, RefusesWhatIsNotAnImageItCanMake) {
  EXPECT_FALSE(is_transformable("image/gif"));
  EXPECT_FALSE(is_transformable("application/pdf"));
  EXPECT_TRUE(is_transformable("image/jpg"));
  EXPECT_FALSE(render_image("not an image", "image/png", {10, 10}).has_value());
  EXPECT_FALSE(render_image(picture(".png"), "application/pdf", {10, 10}).has_value());
}

}  // namespace
}  // namespace reelmark::backend::storage
