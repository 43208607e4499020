/*
 * Chooses a file's MIME type from its leading bytes and its path. mime_type asks the signature
 * table first and falls back to the extension table, so PNG bytes stored as "/logo.txt" are still
 * "image/png". Both tables are constants searched from the top, and the returned views point at
 * string literals, so they stay valid for the whole run.
 */
#include "platform/assets/mime.hpp"

#include <array>
#include <cstddef>
#include <utility>

namespace reelmark::shell::assets {
namespace {

constexpr std::pair<std::string_view, std::string_view> extension_types[] = {
    {"css", "text/css"},
    {"less", "text/css"},
    {"sass", "text/css"},
    {"styl", "text/css"},
    {"csv", "text/csv"},
    {"html", "text/html"},
    {"ico", "image/vnd.microsoft.icon"},
    {"js", "text/javascript"},
    {"mjs", "text/javascript"},
    {"json", "application/json"},
    {"jsonld", "application/ld+json"},
    {"mp4", "video/mp4"},
    {"bin", "application/octet-stream"},
    {"rtf", "application/rtf"},
    {"svg", "image/svg+xml"},
    {"txt", "text/plain"},
};

// A format is recognised by `magic` at byte `offset`.
struct Signature {
  std::size_t offset;
  // Written with the sv suffix, which keeps zero bytes: "\x00\x00\x01\x00"sv has length 4, where a
  // plain literal would end at its first zero.
  std::string_view magic;
  std::string_view type;
};

using namespace std::string_view_literals;

// Binary formats a web build ships: images, fonts, archives, and a few the page may download.
constexpr std::array signatures{
    Signature{0, "\x89PNG\r\n\x1a\n"sv, "image/png"},
    Signature{0, "\xff\xd8\xff"sv, "image/jpeg"},
    Signature{0, "GIF87a"sv, "image/gif"},
    Signature{0, "GIF89a"sv, "image/gif"},
    Signature{8, "WEBP"sv, "image/webp"},  // after "RIFF" and the chunk size, checked below
    Signature{0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"},
    Signature{0, "BM"sv, "image/bmp"},
    Signature{4, "ftypavif"sv, "image/avif"},
    Signature{4, "ftypmp4"sv, "video/mp4"},
    Signature{4, "ftypisom"sv, "video/mp4"},
    Signature{0, "wOF2"sv, "font/woff2"},
    Signature{0, "wOFF"sv, "font/woff"},
    Signature{0, "\x00\x01\x00\x00\x00"sv, "font/ttf"},
    Signature{0, "OTTO"sv, "font/otf"},
    Signature{0, "PK\x03\x04"sv, "application/zip"},
    Signature{0, "\x1f\x8b"sv, "application/gzip"},
    Signature{0, "7z\xbc\xaf\x27\x1c"sv, "application/x-7z-compressed"},
    Signature{0,
              "\xfd"
              "7zXZ\x00"sv,
              "application/x-xz"},
    Signature{0, "\x28\xb5\x2f\xfd"sv, "application/zstd"},
    Signature{0, "BZh"sv, "application/x-bzip2"},
    Signature{257, "ustar"sv, "application/x-tar"},
    Signature{0, "%PDF-"sv, "application/pdf"},
    Signature{0,
              "\x00"
              "asm"sv,
              "application/wasm"},
};

// Stops the build if a signature reaches past the prefix callers may pass. The furthest now is
// "ustar": 257 + 5 = 262, exactly signature_bytes.
static_assert([] {
  for (const Signature& s : signatures) {
    if (s.offset + s.magic.size() > signature_bytes) return false;
  }
  return true;
}());

bool matches(std::string_view bytes, const Signature& s) {
  // Must come first: substr throws when the offset lies beyond the end of a short file.
  if (bytes.size() < s.offset + s.magic.size()) return false;
  // RIFF is a container shared with other formats, so "WEBP" at byte 8 counts only together with
  // it.
  if (s.type == "image/webp" && !bytes.starts_with("RIFF")) return false;
  return bytes.substr(s.offset, s.magic.size()) == s.magic;
}

}  // namespace

std::string_view mime_from_extension(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return "application/octet-stream";
  // The last dot may sit in a directory name: "/v1.2/app" gives "2/app", which is not in the table
  // and so becomes "text/html".
  const std::string_view extension = path.substr(dot + 1);
  for (const auto& [name, type] : extension_types) {
    if (name == extension) return type;
  }
  return "text/html";
}

std::optional<std::string_view> mime_from_signature(std::string_view bytes) {
  for (const Signature& s : signatures) {
    if (matches(bytes, s)) return s.type;
  }
  return std::nullopt;
}

std::string_view mime_type(std::string_view path, std::string_view bytes) {
  if (!path.ends_with(".svg")) {
    if (auto sniffed = mime_from_signature(bytes)) return *sniffed;
  }
  return mime_from_extension(path);
}

}  // namespace reelmark::shell::assets
