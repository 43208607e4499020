#pragma once
// Random secrets and their stored forms. Every credential the auth service hands out (refresh
// tokens, link tokens, authorization codes, OAuth state) is at least 256 random bits, and the
// database only ever keeps its SHA-256, so a leaked table grants nothing.
#include <string>
#include <string_view>

namespace reelmark::backend::auth {

// 32 random bytes as unpadded Base64url (43 characters).
[[nodiscard]] std::string random_token();
// A six-digit code for typing from an e-mail, zero-padded.
[[nodiscard]] std::string random_otp();
// Lower-case hex of SHA-256 over the text.
[[nodiscard]] std::string sha256_hex(std::string_view text);
// Unpadded Base64url of SHA-256 over the text (the PKCE S256 transform).
[[nodiscard]] std::string sha256_base64url(std::string_view text);
// Equality that takes the same time wherever the texts differ.
[[nodiscard]] bool equal_in_constant_time(std::string_view a, std::string_view b);

}  // namespace reelmark::backend::auth
