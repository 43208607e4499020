/*
 * Makes random credentials and the hashes and comparison used to check them, on top of libsodium.
 * The two generators call ensure_sodium() before they draw random bytes. Both SHA-256 forms share
 * one digest helper and differ in their text encoding.
 */
#include "auth/secrets.hpp"

#include <array>
#include <cstdio>

#include <sodium.h>

#include "encoding/base64.hpp"
#include "tokens/secret.hpp"

namespace reelmark::backend::auth {
namespace {

std::string base64url(const unsigned char* bytes, std::size_t size) {
  return encoding::to_base64(std::string_view(reinterpret_cast<const char*>(bytes), size),
                             encoding::Base64::url_unpadded);
}

std::array<unsigned char, crypto_hash_sha256_BYTES> sha256(std::string_view text) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(text.data()), text.size());
  return digest;
}

}  // namespace

std::string random_token() {
  tokens::ensure_sodium();
  std::array<unsigned char, 32> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  return base64url(bytes.data(), bytes.size());
}

std::string random_otp() {
  tokens::ensure_sodium();
  std::array<char, 8> text{};
  // The draw is uniform over 0 to 999999, and the padding keeps six digits: 42 becomes "000042".
  // With the terminator that takes 7 of the 8 chars.
  std::snprintf(text.data(), text.size(), "%06u", randombytes_uniform(1000000));
  return text.data();
}

std::string sha256_hex(std::string_view text) {
  const auto digest = sha256(text);
  // sodium_bin2hex also writes a terminating NUL, so 32 bytes need 65 chars; pop_back() then
  // leaves the 64 digits.
  std::string out(digest.size() * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), digest.data(), digest.size());
  out.pop_back();
  return out;
}

std::string sha256_base64url(std::string_view text) {
  const auto digest = sha256(text);
  return base64url(digest.data(), digest.size());
}

bool equal_in_constant_time(std::string_view a, std::string_view b) {
  // sodium_memcmp compares one length for both sides, so unequal lengths must end here.
  if (a.size() != b.size()) return false;
  return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace reelmark::backend::auth
