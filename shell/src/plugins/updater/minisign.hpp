// Checks a minisign signature: the public key and the signature file as the updater receives them
// (each the Base64 text of the minisign file), the package bytes, and the key id, the package
// signature (Ed25519 over the BLAKE2b-512 hash for the prehashed "ED" form, over the bytes
// themselves for the legacy "Ed" form) and the signature over the trusted comment.
#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace reelmark::shell::plugins::updater {

[[nodiscard]] std::expected<void, std::string> verify_minisign(std::string_view public_key_base64,
                                                               std::string_view signature_base64,
                                                               std::string_view package);

}  // namespace reelmark::shell::plugins::updater
