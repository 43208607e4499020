/*
 * Runs verify_minisign against keys and signatures that MinisignKey makes afresh, so the accepted
 * cases need no stored files. Refusals come from changing one input at a time: the package, the
 * key, or a single line of the signature file through with_line. The last test takes a fixed
 * public key and checks that its id is read correctly by looking for it in the error.
 */
#include "plugins/updater/minisign.hpp"

#include <gtest/gtest.h>

#include "plugins/updater/minisign_fixture.hpp"

namespace reelmark::shell::plugins::updater {
namespace {

using testing::MinisignKey;
using testing::to_base64;

// Replaces the given line (0-based) of a Base64-wrapped signature file.
std::string with_line(const std::string& signature_base64, std::size_t index, const std::string& line) {
  // Decoded bytes take less room than their Base64 text, so the input's size is enough.
  std::vector<unsigned char> raw(signature_base64.size());
  std::size_t length = 0;
  sodium_base642bin(raw.data(), raw.size(), signature_base64.data(), signature_base64.size(), nullptr,
                    &length, nullptr, sodium_base64_VARIANT_ORIGINAL);
  std::string file(reinterpret_cast<const char*>(raw.data()), length);
  std::vector<std::string> lines;
  // Relies on each line ending in a line break, the last one too, as the fixture writes them;
  // otherwise end + 1 would wrap round to 0.
  for (std::size_t start = 0; start < file.size();) {
    const auto end = file.find('\n', start);
    lines.push_back(file.substr(start, end - start));
    start = end + 1;
  }
  // at() throws if the file has no such line, so a wrong index cannot go unnoticed.
  lines.at(index) = line;
  std::string joined;
  for (const auto& l : lines) joined += l + "\n";
  return to_base64(joined);
}

TEST(Minisign, AcceptsTheMakersSignatureInBothForms) {
  const MinisignKey key;
  // The literal is split because E is a hex digit and would otherwise be read as part of the \x7f
  // escape.
  const std::string package =
      "\x7f"
      "ELF new program";
  // The default form signs a hash of the package, the legacy form the package itself. An empty
  // package is valid too.
  EXPECT_TRUE(verify_minisign(key.public_key_file(), key.sign(package), package));
  EXPECT_TRUE(verify_minisign(key.public_key_file(), key.sign(package, true), package));
  EXPECT_TRUE(verify_minisign(key.public_key_file(), key.sign(""), ""));
}

TEST(Minisign, RefusesTamperedPackagesOtherKeysAndMalformedFiles) {
  const MinisignKey key;
  const MinisignKey other;
  const std::string package = "new program";
  const std::string good = key.sign(package);
  struct Case {
    std::string name;
    std::string public_key;
    std::string signature;
    std::string package;
    std::string error;
  };
  for (const auto& c : std::initializer_list<Case>{
           {"tampered", key.public_key_file(), good, "new pr0gram",
            "the update package does not match its signature"},
           {"tampered legacy", key.public_key_file(), key.sign(package, true), package + "!",
            "the update package does not match its signature"},
           {"other key", key.public_key_file(), other.sign(package), package,
            "the update was signed with another key"},
           {"trusted comment", key.public_key_file(), with_line(good, 2, "trusted comment: timestamp:0"),
            package, "the update signature's trusted comment does not match its signature"},
           {"not base64", key.public_key_file(), "%%%", package,
            "the update signature is malformed: not Base64 text"},
           {"too few lines", key.public_key_file(), to_base64("untrusted comment: x\n"), package,
            "the update signature is malformed: expected"},
           {"short signature", key.public_key_file(), with_line(good, 1, to_base64("EDshort")), package,
            "the update signature is malformed: the signature line has the wrong length"},
           {"unknown algorithm", key.public_key_file(), with_line(good, 1, to_base64(std::string(74, 'x'))),
            package, "the update signature is malformed: unknown signature algorithm"},
           {"bad public key", to_base64("untrusted comment: k\nRWRzaG9ydA==\n"), good, package,
            "the update public key is not a minisign Ed25519 public key"}}) {
    const auto verified = verify_minisign(c.public_key, c.signature, c.package);
    ASSERT_FALSE(verified) << c.name;
    // Only the beginning is compared, since some messages go on with details.
    EXPECT_TRUE(verified.error().starts_with(c.error)) << c.name << ": " << verified.error();
  }
}

TEST(Minisign, ReadsTheShippedPublicKeyForm) {
  // The configured key's form: Base64 of a key file whose id line the error names.
  const std::string shipped =
      "dW50cnVzdGVkIGNvbW1lbnQ6IG1pbmlzaWduIHB1YmxpYyBrZXkgMTlDMzY4MTgwQzg5QjA1QwpSV1Jjc0lrTUdHakRHVWFPbFpGZX"
      "BNZWhUMTA4a0UvNUszT05jZDRBcU1JS0lrK3VRQkl5SDI2ego=";
  const MinisignKey key;
  // The new key has a random id, so verification stops at the mismatch and names the id it
  // expected.
  const auto verified = verify_minisign(shipped, key.sign("x"), "x");
  ASSERT_FALSE(verified);
  EXPECT_NE(verified.error().find("expected 19C368180C89B05C"), std::string::npos) << verified.error();
}

}  // namespace
}  // namespace reelmark::shell::plugins::updater
