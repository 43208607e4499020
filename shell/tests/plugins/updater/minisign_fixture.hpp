// Minisign key pairs and signatures made on the spot with libsodium, in the files' own format and
// wrapped in Base64 as the updater receives them. No secret key is stored anywhere.
#pragma once

#include <sodium.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace reelmark::shell::plugins::updater::testing {

inline std::string to_base64(std::string_view bytes) {
  std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.size() - 1);  // the terminating NUL
  return text;
}

class MinisignKey {
 public:
  MinisignKey() {
    if (sodium_init() < 0) throw std::runtime_error("sodium_init failed");
    crypto_sign_keypair(public_.data(), secret_.data());
    randombytes_buf(id_.data(), id_.size());
  }

  // Base64 of "untrusted comment: …\n" + Base64("Ed" + key id + public key) + "\n".
  [[nodiscard]] std::string public_key_file() const {
    const std::string line = to_base64("Ed" + bytes(id_) + bytes(public_));
    return to_base64("untrusted comment: minisign public key\n" + line + "\n");
  }

  // Base64 of the signature file; prehashed ("ED") unless legacy is asked for.
  [[nodiscard]] std::string sign(std::string_view package, bool legacy = false,
                                 std::string_view comment = "timestamp:1765800000\tfile:reelmark") const {
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    if (legacy) {
      crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(package.data()),
                           package.size(), secret_.data());
    } else {
      std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
      crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(package.data()),
                         package.size(), nullptr, 0);
      crypto_sign_detached(signature.data(), nullptr, hash.data(), hash.size(), secret_.data());
    }
    const std::string signed_comment = bytes(signature) + std::string(comment);
    std::array<unsigned char, crypto_sign_BYTES> global{};
    crypto_sign_detached(global.data(), nullptr,
                         reinterpret_cast<const unsigned char*>(signed_comment.data()), signed_comment.size(),
                         secret_.data());
    const std::string file = "untrusted comment: signature from minisign secret key\n" +
                             to_base64((legacy ? "Ed" : "ED") + bytes(id_) + bytes(signature)) + "\n" +
                             "trusted comment: " + std::string(comment) + "\n" + to_base64(bytes(global)) +
                             "\n";
    return to_base64(file);
  }

 private:
  template <std::size_t N>
  static std::string bytes(const std::array<unsigned char, N>& data) {
    return {reinterpret_cast<const char*>(data.data()), N};
  }

  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> public_{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret_{};
  std::array<unsigned char, 8> id_{};
};

}  // namespace reelmark::shell::plugins::updater::testing
