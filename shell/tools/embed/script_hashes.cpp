/*
 * Computes one SHA-256 digest and renders it in two forms: quoted Base64 for the security policy
 * and hex for cache names.
 */
#include "embed/script_hashes.hpp"

#include <array>

#include <sodium.h>

namespace reelmark::shell::embed {
namespace {

std::array<unsigned char, crypto_hash_sha256_BYTES> sha256(std::string_view content) {
  std::array<unsigned char, crypto_hash_sha256_BYTES> digest{};
  crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(content.data()), content.size());
  return digest;
}

}  // namespace

// The match is case-sensitive and looks at the very end, so "/app.js.map" does not count.
bool is_script(std::string_view key) { return key.ends_with(".js") || key.ends_with(".mjs"); }

std::string script_hash_text(std::string_view content) {
  const auto digest = sha256(content);
  // The length macro includes the terminating zero: 32 bytes make 44 characters, so the array
  // holds 45. The string constructor stops at that zero.
  std::array<char, sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)>
      base64{};
  sodium_bin2base64(base64.data(), base64.size(), digest.data(), digest.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  return "'sha256-" + std::string(base64.data()) + "'";
}

std::string sha256_hex(std::string_view content) {
  const auto digest = sha256(content);
  std::array<char, crypto_hash_sha256_BYTES * 2 + 1> hex{};
  sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
  return std::string(hex.data());
}

}  // namespace reelmark::shell::embed
