/*
 * Wraps libsodium's padded Base64 for whole strings, sizing the buffers before each call.
 */
#include "functions/pdf/base64.hpp"

#include <sodium.h>

namespace reelmark::backend::functions::pdf {

std::string to_base64(std::string_view bytes) {
  // The length includes the NUL libsodium writes: 3 bytes need 4 characters and 1 more.
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);  // the terminating NUL
  return text;
}

std::optional<std::string> from_base64(std::string_view text) {
  // An upper bound, cut to the real length below: 8 characters reserve 9 bytes and decode to at
  // most 6.
  std::string bytes(text.size() / 4 * 3 + 3, '\0');
  std::size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

}  // namespace reelmark::backend::functions::pdf
