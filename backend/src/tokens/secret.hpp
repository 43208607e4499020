#pragma once
// The token secret: the HMAC key every access token, API key and signed link is signed with.
// It lives in the data directory, readable by the server's user only.
#include <filesystem>
#include <string>

namespace reelmark::backend::tokens {

// Reads the secret from file, creating it on first use: 256 random bits written as 64 hex
// characters with mode 0600 (the key is that text). Throws with the path and cause when the
// file cannot be read or written or holds no usable secret, since the server cannot start.
[[nodiscard]] std::string load_or_create_secret(const std::filesystem::path& file);

// Initialises libsodium once; throws when the system has no usable random source.
void ensure_sodium();

}  // namespace reelmark::backend::tokens
