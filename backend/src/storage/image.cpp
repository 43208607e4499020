/*
 * Resizes an encoded image held in memory and encodes it again in the format its media type names.
 * render_image refuses unsupported types, starts libvips if needed, checks the pixel count from
 * the header, and then resizes and saves. Failures come back as texts that include what libvips
 * reported. libvips objects are owned by Image, while the encoded buffer is freed by hand.
 */
#include "storage/image.hpp"

#include <memory>
#include <mutex>

#include <vips/vips.h>

namespace reelmark::backend::storage {
namespace {

enum class Format { png, jpeg, webp, other };

Format format_of(std::string_view media_type) {
  if (media_type == "image/png") return Format::png;
  if (media_type == "image/jpeg" || media_type == "image/jpg") return Format::jpeg;
  if (media_type == "image/webp") return Format::webp;
  return Format::other;
}

// The outcome of the first call is kept for the life of the process, so a failed start is not
// tried again. The static initialisation lets one thread run it while others wait.
bool start_vips() {
  static const bool ready = [] {
    if (VIPS_INIT("reelmark-backend") != 0) return false;
    // Operations on request buffers are never repeated; caching them would only hold memory.
    vips_cache_set_max(0);
    return true;
  }();
  return ready;
}

// Drops the one reference the holder owns; unique_ptr does not call this for null.
struct ImageUnref {
  void operator()(VipsImage* image) const noexcept { g_object_unref(image); }
};
using Image = std::unique_ptr<VipsImage, ImageUnref>;

// libvips appends its errors to a buffer that outlives the call, so it is cleared here to keep old
// text out of the next message.
std::string vips_failure(std::string_view what) {
  std::string message(what);
  message += ": ";
  message += vips_error_buffer();
  vips_error_clear();
  return message;
}

// A side the caller left open: large enough never to bind.
constexpr int unbounded = VIPS_MAX_COORD;

}  // namespace

bool is_transformable(std::string_view media_type) { return format_of(media_type) != Format::other; }

std::expected<Rendition, std::string> render_image(std::string_view bytes, std::string_view media_type,
                                                   const Transform& transform) {
  // The declared type decides the output format, while libvips recognises the input from its
  // bytes.
  const Format format = format_of(media_type);
  if (format == Format::other) {
    return std::unexpected("objects of type " + std::string(media_type) + " cannot be transformed");
  }
  if (!start_vips()) return std::unexpected("the image library could not start");

  // Opening reads the header only, so the size is known before anything is decoded.
  Image header(vips_image_new_from_buffer(bytes.data(), bytes.size(), "", nullptr));
  if (!header) return std::unexpected(vips_failure("the object is not a readable image"));
  // Widened before multiplying: 60000 by 60000 is 3,600,000,000, too much for a 32-bit int.
  // Exactly 100,000,000 pixels, such as 10000 by 10000, still passes.
  const auto pixels = static_cast<std::uint64_t>(vips_image_get_width(header.get())) *
                      static_cast<std::uint64_t>(vips_image_get_height(header.get()));
  if (pixels > max_source_pixels) {
    return std::unexpected("the image has more than " + std::to_string(max_source_pixels) +
                           " pixels and cannot be transformed");
  }
  header.reset();

  // Cropping and stretching need both sides. For a 4000x3000 source and a 200x200 box, cover
  // scales to about 267x200 and trims the width to 200, fill distorts to 200x200, and the last
  // branch fits it inside as 200x150. With only width 200 given, the last branch also yields
  // 200x150.
  const bool box = transform.width && transform.height;
  const int width = transform.width.value_or(unbounded);
  const int height = transform.height.value_or(unbounded);
  VipsImage* out = nullptr;
  int failed = 0;
  void* buffer = const_cast<char*>(bytes.data());
  if (box && transform.resize == Resize::cover) {
    failed = vips_thumbnail_buffer(buffer, bytes.size(), &out, width, "height", height, "crop",
                                   VIPS_INTERESTING_CENTRE, nullptr);
  } else if (box && transform.resize == Resize::fill) {
    failed = vips_thumbnail_buffer(buffer, bytes.size(), &out, width, "height", height, "size",
                                   VIPS_SIZE_FORCE, nullptr);
  } else {
    failed = vips_thumbnail_buffer(buffer, bytes.size(), &out, width, "height", height, nullptr);
  }
  if (failed != 0) return std::unexpected(vips_failure("the image could not be resized"));
  const Image resized(out);

  void* encoded = nullptr;
  std::size_t length = 0;
  Rendition rendition;
  // libvips computes pixels on demand, so damaged image data may show up as a failure only while
  // saving. PNG is lossless here and takes no quality.
  switch (format) {
    case Format::png:
      failed = vips_pngsave_buffer(resized.get(), &encoded, &length, nullptr);
      rendition.content_type = "image/png";
      break;
    case Format::jpeg:
      failed = vips_jpegsave_buffer(resized.get(), &encoded, &length, "Q", transform.quality, nullptr);
      rendition.content_type = "image/jpeg";
      break;
    case Format::webp:
      failed = vips_webpsave_buffer(resized.get(), &encoded, &length, "Q", transform.quality, nullptr);
      rendition.content_type = "image/webp";
      break;
    case Format::other:
      break;
  }
  if (failed != 0 || encoded == nullptr) {
    return std::unexpected(vips_failure("the resized image could not be encoded"));
  }
  // The buffer was allocated by libvips, so it is copied into the string and released with g_free.
  rendition.bytes.assign(static_cast<const char*>(encoded), length);
  g_free(encoded);
  return rendition;
}

}  // namespace reelmark::backend::storage
