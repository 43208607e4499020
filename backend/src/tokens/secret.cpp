/*
 * Gives the server a signing key that survives restarts: an existing file is read, stripped of
 * trailing line ends and checked for length; otherwise random bytes are drawn, hex-encoded and
 * written out before the key is returned. Failures to read or write are thrown, so a caller that
 * gets a string has at least 32 characters of key.
 */
#include "tokens/secret.hpp"

#include <array>
#include <stdexcept>
#include <system_error>

#include <sodium.h>

#include "files/atomic_file.hpp"

namespace reelmark::backend::tokens {

void ensure_sodium() {
  // sodium_init is idempotent and thread-safe; a failure means no usable random source.
  static const bool ready = sodium_init() >= 0;
  if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

std::string load_or_create_secret(const std::filesystem::path& file) {
  std::error_code error;
  if (std::filesystem::exists(file, error)) {
    auto text = files::read_whole(file);
    if (!text) throw std::runtime_error(text.error());
    while (!text->empty() && (text->back() == '\n' || text->back() == '\r')) text->pop_back();
    // Shorter keys would make HS256 tokens guessable.
    if (text->size() < 32) {
      throw std::runtime_error("the token secret in " + file.string() + " is shorter than 32 characters");
    }
    return *text;
  }
  ensure_sodium();
  std::array<unsigned char, 32> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  // Room for 64 digits and the terminating zero that sodium_bin2hex writes; pop_back drops that
  // zero again.
  std::string hex(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  hex.pop_back();
  if (auto written = files::write_atomically(file, hex + "\n", 0600); !written) {
    throw std::runtime_error(written.error());
  }
  return hex;
}

}  // namespace reelmark::backend::tokens
