/*
 * Hashes and checks passwords with libsodium's Argon2id and measures new ones against a
 * PasswordRule. The stored text carries its own salt and cost, so checking needs nothing but that
 * text and the password.
 */
#include "auth/password.hpp"

#include <stdexcept>

#include <sodium.h>

#include "tokens/secret.hpp"

namespace reelmark::backend::auth {

std::string hash_password(std::string_view password) {
  tokens::ensure_sodium();
  std::string out(crypto_pwhash_STRBYTES, '\0');
  if (crypto_pwhash_str_alg(out.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                            crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13) != 0) {
    throw std::runtime_error("password hashing ran out of memory");
  }
  // The buffer has the largest size and is padded with NULs. Left untrimmed, the hash would be
  // STRBYTES long and verify_password would refuse it.
  out.resize(out.find('\0'));
  return out;
}

bool verify_password(std::string_view stored_hash, std::string_view password) {
  tokens::ensure_sodium();
  // crypto_pwhash_str_verify reads a NUL-terminated hash of at most STRBYTES - 1 characters.
  if (stored_hash.empty() || stored_hash.size() >= crypto_pwhash_STRBYTES) return false;
  // The view need not end in a NUL, so the hash is copied to get one.
  const std::string hash(stored_hash);
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::optional<WeakPassword> check_strength(std::string_view password, const PasswordRule& rule) {
  WeakPassword weak;
  // Length counts code points, so a password of accented letters is not favoured or punished.
  std::size_t code_points = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "é", two bytes long,
  // counts once.
  for (const unsigned char c : password) {
    if ((c & 0xC0) != 0x80) ++code_points;
  }
  if (code_points < rule.min_length) {
    weak.reasons.emplace_back("length");
    weak.message = "Password should be at least " + std::to_string(rule.min_length) + " characters.";
  } else if (code_points > rule.max_length) {
    weak.reasons.emplace_back("length");
    weak.message = "Password should be at most " + std::to_string(rule.max_length) + " characters.";
  }
  for (const auto& group : rule.required_groups) {
    // The first missing group ends the loop, since the message already lists every group.
    if (password.find_first_of(group) == std::string_view::npos) {
      weak.reasons.emplace_back("characters");
      std::string groups;
      for (const auto& g : rule.required_groups) groups += (groups.empty() ? "" : ", ") + g;
      if (!weak.message.empty()) weak.message += " ";
      weak.message += "Password should contain at least one character of each: " + groups + ".";
      break;
    }
  }
  if (weak.reasons.empty()) return std::nullopt;
  return weak;
}

void spend_password_time(std::string_view password) {
  // Made once, on the first call; later calls pay only for the check.
  static const std::string dummy = hash_password("reelmark-timing-equaliser");
  (void)verify_password(dummy, password);
}

}  // namespace reelmark::backend::auth
