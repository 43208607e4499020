/*
 * Writes and reads the kept schema as a small text file: a format line, the fingerprint, a
 * checksum, then the document as is. Reading takes the header lines in that order and hands out
 * the content only once the checksum matches. Whether the fingerprint still fits the database is
 * left to the caller.
 */
#include "rest/schema_file.hpp"

#include <optional>
#include <string_view>
#include <system_error>

#include <sodium.h>

#include "files/atomic_file.hpp"

namespace reelmark::backend::rest {
namespace {

// Three header lines, then the document:
//   reelmark schema cache 1
//   <fingerprint>
//   <BLAKE2b-256 of the document, hex>
constexpr std::string_view format_line = "reelmark schema cache 1";

std::string checksum(std::string_view document) {
  unsigned char hash[crypto_generichash_BYTES];
  crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(document.data()),
                     document.size(), nullptr, 0);
  std::string hex(sizeof hash * 2, '\0');
  // Two hex digits per byte; the extra length covers the terminating NUL, which lands on the
  // string's own terminator.
  sodium_bin2hex(hex.data(), hex.size() + 1, hash, sizeof hash);
  return hex;
}

// The next line of text from pos on (without its newline); nullopt when no newline follows.
std::optional<std::string_view> next_line(std::string_view text, std::size_t& pos) {
  const auto end = text.find('\n', pos);
  if (end == std::string_view::npos) return std::nullopt;
  const auto line = text.substr(pos, end - pos);
  pos = end + 1;
  return line;
}

}  // namespace

std::expected<std::optional<KeptSchema>, std::string> read_kept_schema(const std::filesystem::path& file) {
  std::error_code error;
  // Only a definite absence counts as no file. If the existence test itself fails, the read below
  // goes ahead and reports the reason.
  if (!std::filesystem::exists(file, error) && !error) return std::nullopt;
  auto text = files::read_whole(file);
  if (!text) return std::unexpected(text.error());
  std::size_t pos = 0;
  const auto format = next_line(*text, pos);
  if (!format || *format != format_line) return std::unexpected("not a schema cache of this format");
  // Both calls advance the same pos, so the fingerprint must be read before the checksum.
  const auto fingerprint = next_line(*text, pos);
  const auto sum = next_line(*text, pos);
  if (!fingerprint || !sum) return std::unexpected("the file ends inside its header");
  // The view is made before substr so that it points into text; a substr of the string itself
  // would be a temporary.
  const std::string_view document = std::string_view(*text).substr(pos);
  if (checksum(document) != *sum) return std::unexpected("the document does not match its checksum");
  return KeptSchema{std::string(*fingerprint), std::string(document)};
}

std::expected<void, std::string> write_kept_schema(const std::filesystem::path& file,
                                                   const KeptSchema& kept) {
  std::string text;
  text.reserve(kept.document.size() + 256);
  // The fingerprint must not contain a newline, or its second part would be read back as the
  // checksum.
  text.append(format_line).append("\n").append(kept.fingerprint).append("\n");
  text.append(checksum(kept.document)).append("\n").append(kept.document);
  return files::write_atomically(file, text, 0600);
}

}  // namespace reelmark::backend::rest
