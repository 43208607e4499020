/*
 * Builds stylesheets that carry their fonts inside them as data URLs, so a page using them needs
 * no font files. Both public functions read CSS from a package folder, find the font sources by
 * regex and copy the text between matches unchanged. A file that cannot be read is logged and left
 * out, and the rest is still returned.
 */
#include "functions/pdf/bundled_fonts.hpp"

#include <fstream>
#include <iterator>
#include <optional>
#include <regex>

#include <spdlog/spdlog.h>

#include "encoding/base64.hpp"

namespace reelmark::backend::functions::pdf {
namespace {

// An empty file gives an empty string; nullopt means it could not be opened.
std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One stylesheet with each rule's sources replaced by its woff2 file's bytes.
std::string inline_sources(const std::string& css, const std::filesystem::path& files) {
  // The name pattern admits no slash or dot, so a match stays inside the files folder. The match
  // runs to the semicolon and so takes any fallback sources with it.
  static const std::regex source(R"(src:\s*url\(\./files/([a-z0-9-]+)\.woff2\)[^;]*;)");
  std::string out;
  auto last = css.cbegin();
  for (std::sregex_iterator it(css.begin(), css.end(), source), end; it != end; ++it) {
    // last marks the end of the text already dealt with, so each round copies just what lies
    // between two matches.
    out.append(last, css.cbegin() + it->position());
    last = css.cbegin() + it->position() + it->length();
    const std::string file = (*it)[1].str() + ".woff2";
    if (auto bytes = read_file(files / file)) {
      out += "src: url(data:font/woff2;base64," + encoding::to_base64(*bytes, encoding::Base64::standard) +
             ") format('woff2');";
    } else {
      // The rule then stays without a src, and no relative link is left behind.
      spdlog::warn("pdf: the font file {} cannot be read", (files / file).string());
    }
  }
  out.append(last, css.cend());
  return out;
}

}  // namespace

std::string inlined_font_faces(const std::filesystem::path& package_dir) {
  std::string faces;
  for (const char* sheet : {"400.css", "700.css", "400-italic.css", "700-italic.css"}) {
    auto css = read_file(package_dir / sheet);
    if (!css) {
      spdlog::warn("pdf: the font stylesheet {} cannot be read", (package_dir / sheet).string());
      // A missing sheet costs its own faces; the other sheets are still added.
      continue;
    }
    faces += inline_sources(*css, package_dir / "files");
  }
  return faces;
}

std::string inlined_math_stylesheet(const std::filesystem::path& package_dir) {
  const auto dist = package_dir / "dist";
  auto css = read_file(dist / "katex.min.css");
  if (!css) {
    spdlog::warn("pdf: the math stylesheet {} cannot be read", (dist / "katex.min.css").string());
    return {};
  }
  // In minified CSS the last declaration may end at '}' with no semicolon. The match stops before
  // either sign and the tail copy keeps it, so the replacement adds no semicolon of its own.
  static const std::regex source(R"(src:url\(fonts/([A-Za-z0-9_-]+)\.woff2\) format\("woff2"\)[^;}]*)");
  std::string out;
  auto last = css->cbegin();
  for (std::sregex_iterator it(css->begin(), css->end(), source), end; it != end; ++it) {
    out.append(last, css->cbegin() + it->position());
    last = css->cbegin() + it->position() + it->length();
    const auto file = dist / "fonts" / ((*it)[1].str() + ".woff2");
    if (auto bytes = read_file(file)) {
      out += "src:url(data:font/woff2;base64," + encoding::to_base64(*bytes, encoding::Base64::standard) +
             ") format(\"woff2\")";
    } else {
      spdlog::warn("pdf: the font file {} cannot be read", file.string());
    }
  }
  // Copies what follows the last match, or the whole sheet when nothing matched.
  out.append(last, css->cend());
  return out;
}

}  // namespace reelmark::backend::functions::pdf
