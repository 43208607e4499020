/*
 * Extracts an upload's bytes, content type and cache control from a request. A multipart form is
 * rebuilt as a MIME entity and parsed with GMime; any other body is taken whole, with its headers
 * describing it. Both ways normalise cache control through the same helper, and media_type serves
 * here to recognise a form.
 */
#include "storage/upload_body.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

#include <gmime/gmime.h>

namespace reelmark::backend::storage {
namespace {

// Drops one reference, so GObjectPtr may only hold objects this code owns. Pointers from GMime's
// getters are borrowed from their parent and stay raw.
struct Unref {
  void operator()(void* object) const noexcept {
    if (object) g_object_unref(object);
  }
};
template <typename T>
using GObjectPtr = std::unique_ptr<T, Unref>;

// GMime must be initialised before use; call_once makes concurrent first uploads wait until one of
// them has done it.
void init_gmime() {
  static std::once_flag once;
  std::call_once(once, [] { g_mime_init(); });
}

std::string trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

// "3600" as the client's form field sends it, or a whole header value.
std::string cache_control_of(std::string_view value) {
  const auto text = trimmed(value);
  // Nothing given means one hour. Digits alone are seconds, so "60" becomes "max-age=60", while
  // "no-cache" passes through unchanged.
  if (text.empty()) return "max-age=3600";
  if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return "max-age=" + text;
  }
  return text;
}

// Writing the wrapper to a stream also undoes the part's transfer encoding, such as base64. The
// byte array belongs to the stream, so the bytes are copied out before the stream is released.
std::string part_bytes(GMimePart* part) {
  GMimeDataWrapper* content = g_mime_part_get_content(part);
  if (content == nullptr) return {};
  GObjectPtr<GMimeStream> out(g_mime_stream_mem_new());
  g_mime_data_wrapper_write_to_stream(content, out.get());
  GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
  return std::string(reinterpret_cast<const char*>(bytes->data), bytes->len);
}

std::expected<UploadBody, std::string> read_form(const http::Request& request) {
  init_gmime();
  // The parser reads a MIME entity: the request's Content-Type header, a blank line, the body.
  std::string entity = "Content-Type: ";
  entity.append(request.header("content-type")).append("\r\n\r\n").append(request.body);
  GObjectPtr<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(entity.data(), entity.size()));
  // The memory stream holds its own copy, so this frees the entity's buffer at once instead of
  // keeping another whole upload in memory while parsing.
  std::string().swap(entity);
  GObjectPtr<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
  GObjectPtr<GMimeObject> root(g_mime_parser_construct_part(parser.get(), nullptr));
  if (!root || !GMIME_IS_MULTIPART(root.get())) {
    return std::unexpected("the multipart body could not be read");
  }
  auto* multipart = GMIME_MULTIPART(root.get());
  UploadBody upload;
  upload.cache_control = "max-age=3600";
  bool found = false;
  for (int i = 0; i < g_mime_multipart_get_count(multipart); ++i) {
    GMimeObject* part = g_mime_multipart_get_part(multipart, i);
    // A nested multipart is not a GMimePart and is passed over.
    if (!GMIME_IS_PART(part)) continue;
    const char* name = g_mime_object_get_content_disposition_parameter(part, "name");
    const char* filename = g_mime_object_get_content_disposition_parameter(part, "filename");
    const std::string_view field = name ? name : "";
    // The cacheControl field may come before or after the file. With a filename it is treated as a
    // file instead. The first part that has a filename or lacks a name becomes the upload; later
    // files and other named text fields are ignored.
    if (filename == nullptr && field == "cacheControl") {
      upload.cache_control = cache_control_of(part_bytes(GMIME_PART(part)));
    } else if (!found && (filename != nullptr || field.empty())) {
      found = true;
      upload.bytes = part_bytes(GMIME_PART(part));
      // GMime returns a new string that must be freed with g_free. It holds type and subtype only,
      // so a file part sent as "text/plain;charset=UTF-8" is kept as "text/plain".
      std::unique_ptr<char, decltype(&g_free)> type(
          g_mime_content_type_get_mime_type(g_mime_object_get_content_type(part)), g_free);
      upload.content_type = type ? type.get() : "application/octet-stream";
    }
  }
  if (!found) return std::unexpected("the multipart body holds no file");
  return upload;
}

}  // namespace

std::string media_type(std::string_view content_type) {
  // Without a semicolon find gives npos, and substr then takes the whole text.
  auto type = trimmed(content_type.substr(0, content_type.find(';')));
  std::transform(type.begin(), type.end(), type.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return type;
}

std::expected<UploadBody, std::string> read_upload_body(const http::Request& request) {
  const auto content_type = request.header("content-type");
  // Comparing the media type ignores letter case and the boundary parameter that follows it in a
  // form's header.
  if (media_type(content_type) == "multipart/form-data") return read_form(request);
  UploadBody upload;
  upload.content_type = content_type.empty() ? "application/octet-stream" : std::string(content_type);
  upload.cache_control = cache_control_of(request.header("cache-control"));
  upload.bytes = request.body;
  return upload;
}

}  // namespace reelmark::backend::storage
