/*
 * Converts bytes to Base64 text and back through libsodium. Both directions take their libsodium
 * code from the same switch, so a variant means the same alphabet and padding when writing and
 * when reading.
 */
#include "encoding/base64.hpp"

#include <utility>

#include <sodium.h>

namespace reelmark::backend::encoding {
namespace {

// libsodium's codecs are pure functions: unlike its random source, they need no sodium_init.
int sodium_variant(Base64 variant) {
  switch (variant) {
    case Base64::standard:
      return sodium_base64_VARIANT_ORIGINAL;
    case Base64::url_unpadded:
      return sodium_base64_VARIANT_URLSAFE_NO_PADDING;
  }
  std::unreachable();
}

}  // namespace

std::string to_base64(std::string_view bytes, Base64 variant) {
  const int code = sodium_variant(variant);
  // The length libsodium gives counts a terminating NUL, so the string is one character longer
  // than the text until the end.
  std::string text(sodium_base64_encoded_len(bytes.size(), code), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), code);
  text.pop_back();  // the terminating NUL
  return text;
}

std::optional<std::string> from_base64(std::string_view text, Base64 variant) {
  // Room for a last group without padding: 3 characters give 0 * 3 + 3 = 3 bytes, enough for the 2
  // they hold.
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  std::size_t length = 0;
  const char* end = nullptr;
  // Given an end pointer, libsodium reports success even when it stops at a foreign character, so
  // end must also be compared with the end of text.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), nullptr, &length, &end, sodium_variant(variant)) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace reelmark::backend::encoding
