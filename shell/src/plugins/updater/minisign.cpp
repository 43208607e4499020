/*
 * Verifies a package against a minisign public key and signature file with libsodium.
 * verify_minisign undoes the outer Base64 of both files, splits them into lines and decodes the
 * Base64 lines inside. It then checks the key id, the package signature and the trusted comment in
 * that order, stopping at the first failure. Lines are views into the decoded bytes, so those
 * bytes must stay alive while the lines are in use.
 */
#include "plugins/updater/minisign.hpp"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace reelmark::shell::plugins::updater {
namespace {

constexpr std::size_t kKeyIdBytes = 8;
// Key and signature lines both decode to a two-byte algorithm tag, the key id and the payload: 2 +
// 8 + 32 = 42 bytes for a key, 2 + 8 + 64 = 74 for a signature.
constexpr std::size_t kPublicKeyFileBytes = 2 + kKeyIdBytes + crypto_sign_PUBLICKEYBYTES;
constexpr std::size_t kSignatureLineBytes = 2 + kKeyIdBytes + crypto_sign_BYTES;

// Four Base64 characters give at most three bytes, so a buffer of the input's size is enough and
// is cut to the real length afterwards. Blanks and line breaks are skipped. As no end pointer is
// passed, libsodium refuses text with anything left over after the Base64.
std::optional<std::vector<unsigned char>> base64(std::string_view text) {
  std::vector<unsigned char> bytes(text.size());
  std::size_t length = 0;
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), " \r\n\t", &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

std::string_view as_text(const std::vector<unsigned char>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Splits without copying and drops a carriage return before each line break. A final line break
// adds no empty line: "a\nb\n" gives "a" and "b", while "a\n\nb" keeps the empty line in the
// middle.
std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

std::string key_id_text(const unsigned char* id) {
  // minisign prints key ids as the little-endian number in upper-case hexadecimal.
  std::string text;
  constexpr char digits[] = "0123456789ABCDEF";
  // Runs from the last byte to the first; the decrement in the test lets the unsigned index stop
  // after 0. The bytes 01 02 03 04 05 06 07 08 print as 0807060504030201.
  for (std::size_t i = kKeyIdBytes; i-- > 0;) {
    text += digits[id[i] >> 4];
    text += digits[id[i] & 0xf];
  }
  return text;
}

struct PublicKey {
  std::array<unsigned char, kKeyIdBytes> id{};
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
};

std::expected<PublicKey, std::string> read_public_key(std::string_view file_base64) {
  const auto file = base64(file_base64);
  if (!file) return std::unexpected("the update public key is not Base64 text");
  // The key file: an untrusted comment line, then the Base64 key line; a bare key line also works.
  const auto file_lines = lines(as_text(*file));
  // The last non-empty line that is not an untrusted comment wins. If there is none, the last line
  // stays selected and fails the checks below.
  std::string_view key_line = file_lines.empty() ? "" : file_lines.back();
  for (const auto line : file_lines) {
    if (!line.starts_with("untrusted comment:") && !line.empty()) key_line = line;
  }
  const auto bytes = base64(key_line);
  // The size is tested before the tag, so the first two bytes are read only when they exist, and
  // the copies below stay within the 42 bytes.
  if (!bytes || bytes->size() != kPublicKeyFileBytes || (*bytes)[0] != 'E' || (*bytes)[1] != 'd') {
    return std::unexpected("the update public key is not a minisign Ed25519 public key");
  }
  PublicKey key;
  std::copy_n(bytes->begin() + 2, kKeyIdBytes, key.id.begin());
  std::copy_n(bytes->begin() + 2 + kKeyIdBytes, crypto_sign_PUBLICKEYBYTES, key.key.begin());
  return key;
}

}  // namespace

std::expected<void, std::string> verify_minisign(std::string_view public_key_base64,
                                                 std::string_view signature_base64,
                                                 std::string_view package) {
  // sodium_init returns 1 when the library is already set up, so only a negative result is a
  // failure and each verification may call it.
  if (sodium_init() < 0) return std::unexpected("the signature library cannot start");
  const auto key = read_public_key(public_key_base64);
  if (!key) return std::unexpected(key.error());

  const auto malformed = [](std::string_view why) {
    return std::unexpected("the update signature is malformed: " + std::string(why));
  };
  const auto file = base64(signature_base64);
  if (!file) return malformed("not Base64 text");
  const auto file_lines = lines(as_text(*file));
  if (file_lines.size() < 4 || !file_lines[0].starts_with("untrusted comment:") ||
      !file_lines[2].starts_with("trusted comment: ")) {
    return malformed("expected an untrusted comment, a signature, a trusted comment and a global signature");
  }
  const auto signature = base64(file_lines[1]);
  if (!signature || signature->size() != kSignatureLineBytes)
    return malformed("the signature line has the wrong length");
  const bool prehashed = (*signature)[0] == 'E' && (*signature)[1] == 'D';
  const bool legacy = (*signature)[0] == 'E' && (*signature)[1] == 'd';
  if (!prehashed && !legacy) return malformed("unknown signature algorithm");
  const auto global = base64(file_lines[3]);
  if (!global || global->size() != crypto_sign_BYTES)
    return malformed("the trusted comment's signature has the wrong length");

  const unsigned char* signature_key_id = signature->data() + 2;
  // The id proves nothing about the package; it only lets a signature made with another key fail
  // with a message naming both ids. The proof is in the two signature checks below.
  if (!std::equal(key->id.begin(), key->id.end(), signature_key_id)) {
    return std::unexpected("the update was signed with another key (key id " + key_id_text(signature_key_id) +
                           ", expected " + key_id_text(key->id.data()) + ")");
  }
  const unsigned char* package_signature = signature->data() + 2 + kKeyIdBytes;
  const auto* bytes = reinterpret_cast<const unsigned char*>(package.data());
  int verified = -1;
  if (prehashed) {
    std::array<unsigned char, crypto_generichash_BYTES_MAX> hash{};
    // crypto_generichash is BLAKE2b, and its full 64-byte output is what the prehashed form signs;
    // a shorter hash would make good signatures fail.
    crypto_generichash(hash.data(), hash.size(), bytes, package.size(), nullptr, 0);
    verified = crypto_sign_verify_detached(package_signature, hash.data(), hash.size(), key->key.data());
  } else {
    verified = crypto_sign_verify_detached(package_signature, bytes, package.size(), key->key.data());
  }
  if (verified != 0) return std::unexpected("the update package does not match its signature");

  // The trusted comment is signed together with the package signature.
  const std::string_view comment = file_lines[2].substr(std::string_view("trusted comment: ").size());
  // The signed bytes are the 64 raw signature bytes followed by the comment without its prefix or
  // line ending, so a 20-character comment gives 84 bytes. This ties the comment to this package
  // signature: one copied from another signature file fails.
  std::vector<unsigned char> signed_comment(package_signature, package_signature + crypto_sign_BYTES);
  signed_comment.insert(signed_comment.end(), comment.begin(), comment.end());
  if (crypto_sign_verify_detached(global->data(), signed_comment.data(), signed_comment.size(),
                                  key->key.data()) != 0) {
    return std::unexpected("the update signature's trusted comment does not match its signature");
  }
  return {};
}

}  // namespace reelmark::shell::plugins::updater
