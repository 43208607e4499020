#pragma once
// Password hashes (Argon2id through libsodium) and the strength rule new passwords must meet.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelmark::backend::auth {

// The stored form: libsodium's "$argon2id$v=19$m=…,t=…,p=1$salt$hash" text, with the
// interactive cost (64 MiB, two passes), which keeps a sign-in well under a second.
[[nodiscard]] std::string hash_password(std::string_view password);
// True when the password matches the stored hash; false for any malformed hash.
[[nodiscard]] bool verify_password(std::string_view stored_hash, std::string_view password);

struct PasswordRule {
  std::size_t min_length = 8;
  // Far beyond any real password; keeps hashing work bounded for hostile input.
  std::size_t max_length = 1024;
  // Each group must contribute at least one character; empty means no character rule.
  std::vector<std::string> required_groups;
};

// Why a password is too weak, in the client's terms.
struct WeakPassword {
  std::vector<std::string> reasons;  // "length", "characters"
  std::string message;
};

// nullopt when the password meets the rule.
[[nodiscard]] std::optional<WeakPassword> check_strength(std::string_view password, const PasswordRule& rule);

// Burns about the time of one password check, so an unknown address answers as slowly as a
// wrong password.
void spend_password_time(std::string_view password);

}  // namespace reelmark::backend::auth
