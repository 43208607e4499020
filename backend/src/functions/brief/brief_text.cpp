/*
 * Turns the bytes of a brief into plain text, choosing the reader by content type. Word and
 * PowerPoint files share one path: open_zip opens the archive in memory, read_part inflates one
 * entry, and xml_text walks its XML tree through collect_text. Word needs a single part, while
 * PowerPoint gathers its slide parts and sorts them by number first. PDFs go page by page through
 * poppler. Failures travel up as messages in std::expected, and the library handles are freed by
 * their owners on each return path.
 */
#include "functions/brief/brief_text.hpp"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <poppler-document.h>
#include <poppler-page.h>
#include <zip.h>

namespace reelmark::backend::functions::brief {
namespace {

// A zipped part larger than this is refused rather than inflated: briefs are a few pages, and a
// small archive must not unpack into gigabytes.
constexpr zip_uint64_t kMaxPartBytes = 32ULL * 1024 * 1024;

struct ZipCloser {
  // zip_discard drops the archive without writing anything back, which suits one opened read-only.
  void operator()(zip_t* archive) const noexcept { zip_discard(archive); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
  void operator()(zip_file_t* file) const noexcept { zip_fclose(file); }
};

struct XmlDocFree {
  void operator()(xmlDoc* doc) const noexcept { xmlFreeDoc(doc); }
};

std::expected<Zip, std::string> open_zip(std::string_view bytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 tells libzip not to free the buffer. It reads straight from bytes, so the caller's data
  // must outlive the returned Zip.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  if (source == nullptr) {
    zip_error_fini(&error);
    return std::unexpected("the file could not be opened as an archive");
  }
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  zip_error_fini(&error);
  if (archive == nullptr) {
    // The archive takes over the source only when opening succeeds; on failure it is still ours to
    // free.
    zip_source_free(source);
    return std::unexpected("the file is not a valid Office document (it is not a zip archive)");
  }
  return Zip(archive);
}

std::optional<std::string> read_part(zip_t* archive, zip_uint64_t index) {
  zip_stat_t stat;
  // The size field may be used only when its valid bit is set, even if the call itself succeeded.
  if (zip_stat_index(archive, index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) return std::nullopt;
  // Checked before the string is allocated, since the declared size decides how much memory is
  // taken.
  if (stat.size > kMaxPartBytes) return std::nullopt;
  const std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive, index, 0));
  if (!file) return std::nullopt;
  std::string content(stat.size, '\0');
  const zip_int64_t read = zip_fread(file.get(), content.data(), stat.size);
  // A short read counts as a failure, so a truncated part is not passed on with zero bytes at its
  // end.
  if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) return std::nullopt;
  return content;
}

bool named(const xmlNode* node, const char* name) {
  return xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name)) != 0;
}

// Word and PowerPoint both keep runs of text in <t> elements inside <p> paragraphs (w: and a:
// namespaces); breaks and tabs are elements of their own.
void collect_text(const xmlNode* node, std::string& out) {
  // Siblings are walked by the loop and children by recursion, which keeps the text in document
  // order. For example, a paragraph holding "A", a tab and "B" adds "A", a tab, "B" and a newline.
  for (; node != nullptr; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (named(node, "t")) {
      if (xmlChar* content = xmlNodeGetContent(node)) {
        out += reinterpret_cast<const char*>(content);
        xmlFree(content);
      }
      // The content already includes everything below this element, so descending as well would
      // add the text twice.
      continue;
    }
    if (named(node, "tab")) out += '\t';
    if (named(node, "br")) out += '\n';
    collect_text(node->children, out);
    // Runs after the children, so the newline closes the paragraph. An empty paragraph, or one
    // ending in a break, adds no second newline.
    if (named(node, "p") && !out.empty() && out.back() != '\n') out += '\n';
  }
}

std::expected<std::string, std::string> xml_text(const std::string& xml) {
  // No network and no entity expansion: the XML comes from the caller.
  const std::unique_ptr<xmlDoc, XmlDocFree> doc(
      xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "part.xml", nullptr,
                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc) return std::unexpected("the document's XML could not be read");
  std::string out;
  // The int cast above holds because read_part caps a part at 32 MiB. A document without a root
  // element gives a null node and so an empty text.
  collect_text(xmlDocGetRootElement(doc.get()), out);
  return out;
}

std::expected<std::string, std::string> docx_text(std::string_view bytes) {
  auto archive = open_zip(bytes);
  if (!archive) return std::unexpected(archive.error());
  const zip_int64_t index = zip_name_locate(archive->get(), "word/document.xml", 0);
  if (index < 0) return std::unexpected("the Word document has no word/document.xml part");
  const auto part = read_part(archive->get(), static_cast<zip_uint64_t>(index));
  if (!part) return std::unexpected("the Word document's text could not be unpacked");
  return xml_text(*part);
}

// "ppt/slides/slide12.xml" -> 12; other parts -> nullopt.
std::optional<int> slide_number(std::string_view name) {
  constexpr std::string_view prefix = "ppt/slides/slide";
  constexpr std::string_view suffix = ".xml";
  if (!name.starts_with(prefix) || !name.ends_with(suffix)) return std::nullopt;
  // Prefix and suffix cannot overlap, so the length does not wrap below zero. For
  // "ppt/slides/slide12.xml" it is 22 - 16 - 4 = 2, leaving "12".
  const auto digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The end check rejects names such as "slide1a.xml", where from_chars would stop after the 1 and
  // still report success.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
  return number;
}

std::expected<std::string, std::string> pptx_text(std::string_view bytes) {
  auto archive = open_zip(bytes);
  if (!archive) return std::unexpected(archive.error());
  std::vector<std::pair<int, zip_uint64_t>> slides;
  const zip_int64_t entries = zip_get_num_entries(archive->get(), 0);
  for (zip_int64_t i = 0; i < entries; ++i) {
    const char* name = zip_get_name(archive->get(), static_cast<zip_uint64_t>(i), 0);
    if (name == nullptr) continue;
    if (const auto number = slide_number(name)) slides.emplace_back(*number, static_cast<zip_uint64_t>(i));
  }
  if (slides.empty()) return std::unexpected("the presentation has no slides");
  // Sorts by the parsed number, since archive order is arbitrary and sorting the names would put
  // slide10 before slide2.
  std::ranges::sort(slides);
  std::string out;
  for (const auto& [number, index] : slides) {
    const auto part = read_part(archive->get(), index);
    // One unreadable slide fails the whole presentation, so the caller does not get a text with a
    // silent gap.
    if (!part) return std::unexpected("slide " + std::to_string(number) + " could not be unpacked");
    auto text = xml_text(*part);
    if (!text) return std::unexpected(text.error());
    out += *text;
    if (!out.empty() && out.back() != '\n') out += '\n';
  }
  return out;
}

std::expected<std::string, std::string> pdf_text(std::string_view bytes) {
  const std::unique_ptr<poppler::document> doc(
      poppler::document::load_from_raw_data(bytes.data(), static_cast<int>(bytes.size())));
  if (!doc) return std::unexpected("the file is not a readable PDF");
  // A locked document can load without its pages being readable, so this has to come before the
  // page loop.
  if (doc->is_locked()) return std::unexpected("the PDF is protected by a password");
  std::string out;
  for (int i = 0; i < doc->pages(); ++i) {
    const std::unique_ptr<poppler::page> page(doc->create_page(i));
    // Unlike a broken slide, a page that cannot be created is skipped and the remaining pages are
    // still read.
    if (!page) continue;
    const auto utf8 = page->text().to_utf8();
    out.append(utf8.begin(), utf8.end());
    if (!out.empty() && out.back() != '\n') out += '\n';
  }
  return out;
}

}  // namespace

bool is_image_type(std::string_view content_type) { return content_type.starts_with("image/"); }

std::expected<std::string, std::string> extract_brief_text(std::string_view bytes,
                                                           std::string_view content_type) {
  // The types are compared whole, so the caller passes the bare type without parameters such as a
  // charset. Image types match none of these and end in the error below.
  if (content_type == kPdfType) return pdf_text(bytes);
  if (content_type == kDocxType) return docx_text(bytes);
  if (content_type == kPptxType) return pptx_text(bytes);
  if (content_type == kTextType) return std::string(bytes);
  return std::unexpected("briefs of type " + std::string(content_type) + " cannot be read");
}

}  // namespace reelmark::backend::functions::brief
