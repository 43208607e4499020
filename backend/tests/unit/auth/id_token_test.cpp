/*
 * Makes real RSA and P-256 keys and signs ID tokens with OpenSSL, so token checking, key set
 * parsing and the reading of the signed-in user run without a provider. The private half of a key
 * signs in token(), while its public half goes as a JWK through parse_jwks into the set that
 * verify_id_token searches. Cases start from claims that are accepted and alter a detail through
 * with() or the header, which ties a refusal to that detail. The keys are made once, in keys(),
 * and shared as const.
 */
#include <gtest/gtest.h>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/ecdsa.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rsa.h>

#include <nlohmann/json.hpp>

#include "auth/id_token.hpp"
#include "auth/jwks.hpp"
#include "auth/oidc.hpp"
#include "encoding/base64.hpp"

namespace reelmark::backend::auth {
namespace {

using nlohmann::json;
using Kind = IdTokenError::Kind;

// The verifier gets this time through its check argument and the time claims are offsets from it,
// so no result depends on the machine's clock.
constexpr std::int64_t kNow = 1'800'000'000;

std::string b64(std::string_view bytes) { return encoding::to_base64(bytes, encoding::Base64::url_unpadded); }

// OpenSSL allocates the number because n starts as null, so it has to be freed here. The bytes are
// big-endian without leading zeros, as a JWK wants its modulus and exponent: 65537 becomes the
// three bytes 01 00 01.
std::string bn_bytes(const EVP_PKEY* key, const char* name) {
  BIGNUM* n = nullptr;
  EXPECT_EQ(EVP_PKEY_get_bn_param(key, name, &n), 1);
  std::string out(static_cast<std::size_t>(BN_num_bytes(n)), '\0');
  BN_bn2bin(n, reinterpret_cast<unsigned char*>(out.data()));
  BN_free(n);
  return out;
}

// A private key made for the test and the public JWK the provider would publish for it.
struct TestKey {
  PublicKey key;  // the private key; the deleter frees either
  json jwk;
};

// The id comes from the caller and not from the key, so two different keys can carry the same one.
// A smaller size serves to make a key that parse_jwks leaves out.
TestKey rsa_key(const std::string& kid, unsigned bits = 2048) {
  TestKey k{PublicKey(EVP_RSA_gen(bits)), {}};
  k.jwk = {{"kty", "RSA"},
           {"kid", kid},
           {"use", "sig"},
           {"n", b64(bn_bytes(k.key.get(), OSSL_PKEY_PARAM_RSA_N))},
           {"e", b64(bn_bytes(k.key.get(), OSSL_PKEY_PARAM_RSA_E))}};
  return k;
}

TestKey ec_key(const std::string& kid) {
  TestKey k{PublicKey(EVP_EC_gen("P-256")), {}};
  // An uncompressed P-256 point is one format byte, then x in bytes 1 to 32 and y in bytes 33 to
  // 64. Both keep their leading zeros here, which bn_bytes would drop.
  unsigned char point[65];
  std::size_t length = 0;
  EXPECT_EQ(
      EVP_PKEY_get_octet_string_param(k.key.get(), OSSL_PKEY_PARAM_PUB_KEY, point, sizeof point, &length), 1);
  EXPECT_EQ(length, 65u);
  const std::string_view p(reinterpret_cast<const char*>(point), length);
  k.jwk = {{"kty", "EC"},
           {"crv", "P-256"},
           {"kid", kid},
           {"x", b64(p.substr(1, 32))},
           {"y", b64(p.substr(33, 32))}};
  return k;
}

// The JWS signature of text: PKCS #1 v1.5 for RSA, raw r and s for P-256.
std::string sign(const TestKey& k, std::string_view text) {
  EVP_MD_CTX* md = EVP_MD_CTX_new();
  std::size_t length = 0;
  EXPECT_EQ(EVP_DigestSignInit(md, nullptr, EVP_sha256(), nullptr, k.key.get()), 1);
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  // With no output buffer this only reports how much room the signature may need.
  EVP_DigestSign(md, nullptr, &length, data, text.size());
  std::string signature(length, '\0');
  EXPECT_EQ(
      EVP_DigestSign(md, reinterpret_cast<unsigned char*>(signature.data()), &length, data, text.size()), 1);
  EVP_MD_CTX_free(md);
  // The reported room is an upper bound for ECDSA, whose DER form varies in length, so the unused
  // tail is cut before the text is decoded or returned.
  signature.resize(length);
  if (k.jwk["kty"] != "EC") return signature;
  // A separate pointer, because d2i_ECDSA_SIG moves the one it is given past what it read.
  const auto* der = reinterpret_cast<const unsigned char*>(signature.data());
  ECDSA_SIG* sig = d2i_ECDSA_SIG(nullptr, &der, static_cast<long>(signature.size()));
  std::string raw(64, '\0');
  // Both numbers are padded on the left to 32 bytes. An r that happens to fit in 31 bytes would
  // otherwise shift, and s would no longer begin at byte 32.
  BN_bn2binpad(ECDSA_SIG_get0_r(sig), reinterpret_cast<unsigned char*>(raw.data()), 32);
  BN_bn2binpad(ECDSA_SIG_get0_s(sig), reinterpret_cast<unsigned char*>(raw.data()) + 32, 32);
  ECDSA_SIG_free(sig);
  return raw;
}

// Object keys are dumped in sorted order, so equal input gives equal text. The case with changed
// claims relies on this when it cuts the signature off a finished token by the length of this
// part.
std::string signing_input(const json& header, const json& claims) {
  return b64(header.dump()) + "." + b64(claims.dump());
}

// The signature covers the encoded text, not the JSON, so the very same string must be signed and
// sent.
std::string token(const TestKey& k, const json& header, const json& claims) {
  const std::string input = signing_input(header, claims);
  return input + "." + b64(sign(k, input));
}

json good_claims() {
  return {{"iss", "https://id.example"}, {"aud", "reelmark"}, {"sub", "user-1"},
          {"nonce", "nonce-1"},          {"iat", kNow - 10},  {"exp", kNow + 300},
          {"email", "who@example.com"}};
}

// Works on its own copy, so the caller's object stays as it was. A null in changes removes the
// member, hence {"exp": null} yields claims without an expiry and not an expiry of null. It also
// serves for JWKs and userinfo.
json with(json claims, const json& changes) {
  for (const auto& [name, value] : changes.items()) {
    if (value.is_null()) {
      claims.erase(name);
    } else {
      claims[name] = value;
    }
  }
  return claims;
}

// Matches good_claims in issuer, audience and nonce; changing one side alone makes the accepted
// cases fail.
constexpr IdTokenCheck kCheck{"https://id.example", "reelmark", "nonce-1", kNow};

struct Keys {
  TestKey rsa = rsa_key("rsa-1");
  TestKey ec = ec_key("ec-1");
  TestKey stranger = rsa_key("rsa-1");  // not published, but claims the published key's id
  KeySet set;
  // The keys are member initializers and so exist before this body reads their JWKs. The
  // stranger's key is left out of the set on purpose.
  Keys() {
    auto parsed = parse_jwks({{"keys", {rsa.jwk, ec.jwk}}});
    EXPECT_TRUE(parsed) << parsed.error();
    set = std::move(*parsed);
  }
};

// Built on first use and kept for the rest of the run, since generating RSA keys is slow.
const Keys& keys() {
  static const Keys k;
  return k;
}

TEST(IdToken, OnlyATokenThatHoldsForThisSignInIsAccepted) {
  const Keys& k = keys();
  const json rs = {{"alg", "RS256"}, {"kid", "rsa-1"}};
  const json es = {{"alg", "ES256"}, {"kid", "ec-1"}};
  const std::string good = token(k.rsa, rs, good_claims());
  const std::string signed_part = signing_input(rs, good_claims());
  const std::string hs_input = signing_input({{"alg", "HS256"}, {"kid", "rsa-1"}}, good_claims());
  // The classic confusion: an HMAC keyed with the published public key.
  unsigned char mac[32];
  unsigned mac_length = 0;
  // The HMAC key is the JSON text of the published JWK, which everyone can read. The header names
  // that key's id, so the token has to fail on its algorithm and not on an unknown key.
  const std::string secret = k.rsa.jwk.dump();
  HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
       reinterpret_cast<const unsigned char*>(hs_input.data()), hs_input.size(), mac, &mac_length);
  // Seventy filler bytes, where the raw form of r and s has exactly 64.
  const std::string der_es = signing_input(es, good_claims()) + "." + b64(std::string(70, 'x'));

  struct Case {
    const char* name;
    std::string token;
    std::optional<Kind> refused;  // nullopt: accepted
    // Compared only for refused tokens, so accepted cases leave it empty.
    const char* message = "";
  };
  // The clock skew is tested at its edge: an expiry of kNow - kIdTokenClockSkew is refused, one
  // second later is accepted. The token with changed claims keeps the good token's signature, cut
  // off from its dot onwards, and the alg none token ends in a dot with an empty signature, so it
  // still has three parts. An azp is required with several audiences, but a wrong one is refused
  // even with a single audience.
  const std::vector<Case> cases = {
      {"good RS256", good, std::nullopt},
      {"good ES256", token(k.ec, es, good_claims()), std::nullopt},
      {"no kid: the keys of its algorithm", token(k.rsa, {{"alg", "RS256"}}, good_claims()), std::nullopt},
      {"several audiences with azp",
       token(k.rsa, rs, with(good_claims(), {{"aud", {"reelmark", "other"}}, {"azp", "reelmark"}})),
       std::nullopt},
      {"expiry just inside the skew",
       token(k.rsa, rs, with(good_claims(), {{"exp", kNow - kIdTokenClockSkew + 1}})), std::nullopt},
      {"alg none", signing_input({{"alg", "none"}}, good_claims()) + ".", Kind::algorithm,
       "an unsigned ID token (alg none) is not accepted"},
      {"HS256 keyed with the public key",
       hs_input + "." + b64({reinterpret_cast<const char*>(mac), mac_length}), Kind::algorithm,
       "the ID token's algorithm HS256 is not accepted"},
      {"RS256 naming the EC key", token(k.rsa, {{"alg", "RS256"}, {"kid", "ec-1"}}, good_claims()),
       Kind::algorithm, "the ID token's algorithm RS256 is not the one its key allows"},
      {"signed by another key", token(k.stranger, rs, good_claims()), Kind::signature,
       "the ID token's signature does not match the provider's key"},
      {"claims changed after signing",
       signing_input(rs, with(good_claims(), {{"sub", "admin"}})) + good.substr(signed_part.size()),
       Kind::signature, "the ID token's signature does not match the provider's key"},
      {"ES256 signature in DER", der_es, Kind::signature,
       "the ID token's signature does not match the provider's key"},
      {"unknown key id", token(k.rsa, {{"alg", "RS256"}, {"kid", "rsa-9"}}, good_claims()), Kind::unknown_key,
       "the ID token is signed with a key the provider does not publish"},
      {"wrong issuer", token(k.rsa, rs, with(good_claims(), {{"iss", "https://evil.example"}})), Kind::issuer,
       "the ID token was not issued by the provider"},
      {"wrong audience", token(k.rsa, rs, with(good_claims(), {{"aud", "other"}})), Kind::audience,
       "the ID token is not meant for this application"},
      {"several audiences without azp",
       token(k.rsa, rs, with(good_claims(), {{"aud", {"reelmark", "other"}}})), Kind::audience,
       "the ID token was issued to another application"},
      {"azp of another application", token(k.rsa, rs, with(good_claims(), {{"azp", "other"}})),
       Kind::audience, "the ID token was issued to another application"},
      {"expired beyond the skew", token(k.rsa, rs, with(good_claims(), {{"exp", kNow - kIdTokenClockSkew}})),
       Kind::expired, "the ID token has expired"},
      {"no expiry", token(k.rsa, rs, with(good_claims(), {{"exp", nullptr}})), Kind::malformed,
       "the ID token has no expiry time"},
      {"not before the future",
       token(k.rsa, rs, with(good_claims(), {{"nbf", kNow + kIdTokenClockSkew + 1}})), Kind::not_yet_valid,
       "the ID token is not valid yet"},
      {"issued in the future", token(k.rsa, rs, with(good_claims(), {{"iat", kNow + kIdTokenClockSkew + 1}})),
       Kind::not_yet_valid, "the ID token is not valid yet"},
      {"no nonce", token(k.rsa, rs, with(good_claims(), {{"nonce", nullptr}})), Kind::nonce,
       "the ID token has no nonce"},
      {"another sign-in's nonce", token(k.rsa, rs, with(good_claims(), {{"nonce", "nonce-2"}})), Kind::nonce,
       "the ID token's nonce is not the one of this sign-in"},
      {"no subject", token(k.rsa, rs, with(good_claims(), {{"sub", ""}})), Kind::subject,
       "the ID token names no subject"},
      {"header extensions",
       token(k.rsa, {{"alg", "RS256"}, {"kid", "rsa-1"}, {"crit", {"exp"}}}, good_claims()), Kind::malformed,
       "the ID token asks for header extensions"},
      {"two parts", signing_input(rs, good_claims()), Kind::malformed, "the ID token is not a signed JWT"},
  };
  for (const auto& c : cases) {
    const auto claims = verify_id_token(c.token, k.set, kCheck);
    if (!c.refused) {
      ASSERT_TRUE(claims) << c.name << ": " << claims.error().message;
      EXPECT_EQ(claims->at("sub"), "user-1") << c.name;
      continue;
    }
    // The assertion ends the test here, because error() may only be read when there is no value.
    ASSERT_FALSE(claims) << c.name;
    EXPECT_EQ(claims.error().kind, *c.refused) << c.name;
    EXPECT_EQ(claims.error().message, c.message) << c.name;
  }
}

TEST(IdToken, ASignInWithoutANonceAcceptsNoToken) {
  const Keys& k = keys();
  // The token's nonce and the expected one are both empty and thus equal, so a bare comparison
  // would accept it. The signature and the other claims are good, which leaves the nonce as the
  // only ground for refusal.
  const std::string t =
      token(k.rsa, {{"alg", "RS256"}, {"kid", "rsa-1"}}, with(good_claims(), {{"nonce", ""}}));
  const auto claims = verify_id_token(t, k.set, {"https://id.example", "reelmark", "", kNow});
  ASSERT_FALSE(claims);
  EXPECT_EQ(claims.error().kind, Kind::nonce);
}

TEST(Jwks, KeysThatCannotVerifyIdTokensAreLeftOut) {
  const Keys& k = keys();
  // Each of these copies a usable key and changes its id and one property, so that property alone
  // decides. Unsuitable keys are skipped without an error, since a provider may publish keys for
  // other purposes beside those for ID tokens.
  const json rs384 = with(k.rsa.jwk, {{"kid", "rs384"}, {"alg", "RS384"}});
  const json enc = with(k.rsa.jwk, {{"kid", "enc"}, {"use", "enc"}});
  const json p384 = with(k.ec.jwk, {{"kid", "p384"}, {"crv", "P-384"}});
  const json oct = {{"kty", "oct"}, {"kid", "oct"}, {"k", b64("secret")}};
  const auto set =
      parse_jwks({{"keys", {rs384, enc, p384, oct, rsa_key("short", 1024).jwk, k.rsa.jwk, k.ec.jwk}}});
  ASSERT_TRUE(set) << set.error();
  // The two usable keys stand last in the list and come out in the same order.
  ASSERT_EQ(set->keys.size(), 2u);
  EXPECT_EQ(set->keys[0].kid, "rsa-1");
  EXPECT_EQ(set->keys[0].algorithm, SignatureAlgorithm::rs256);
  EXPECT_EQ(set->keys[1].kid, "ec-1");
  EXPECT_EQ(set->keys[1].algorithm, SignatureAlgorithm::es256);
}

TEST(Jwks, BrokenKeySetsAreNamed) {
  const Keys& k = keys();
  struct Case {
    json document;
    const char* error;
  };
  // Unlike an unsuitable key, a broken one fails the whole set, and the error gives its position
  // from zero and its id when it has one. In the last case x is reused as y: the length is right,
  // so only the check against the curve can refuse it.
  for (const auto& c : std::initializer_list<Case>{
           {json::array(), "the provider's key set has no \"keys\" list"},
           {{{"keys", "none"}}, "the provider's key set has no \"keys\" list"},
           {{{"keys", {3}}}, "key 0 of the provider's key set is not an object"},
           {{{"keys", {with(k.rsa.jwk, {{"n", "not base64!"}})}}},
            "key 0 (\"rsa-1\") of the provider's key set has no valid modulus and exponent"},
           {{{"keys", {k.rsa.jwk, with(k.ec.jwk, {{"y", k.ec.jwk["x"]}})}}},
            "key 1 (\"ec-1\") of the provider's key set is not a point on P-256"},
       }) {
    const auto set = parse_jwks(c.document);
    ASSERT_FALSE(set) << c.document.dump();
    EXPECT_EQ(set.error(), c.error) << c.document.dump();
  }
}

TEST(ProviderUser, TheIdTokenSaysWhoSignedIn) {
  const json id = {{"sub", "user-1"}, {"email", "who@example.com"}, {"email_verified", true},
                   {"nonce", "n"},    {"aud", "reelmark"},          {"iss", "https://id.example"}};
  // Differs from the ID token in its e-mail and adds a name, to show which source wins and what is
  // merged.
  const json userinfo = {{"sub", "user-1"}, {"email", "other@example.com"}, {"name", "Who"}};
  const auto user = read_provider_user(id, userinfo);
  ASSERT_TRUE(user) << user.error();
  EXPECT_EQ(user->subject, "user-1");
  EXPECT_EQ(user->email, "who@example.com");
  EXPECT_TRUE(user->email_verified);
  EXPECT_EQ(user->claims.value("name", ""), "Who");
  EXPECT_EQ(user->claims.value("iss", ""), "https://id.example");
  // The nonce and audience are dropped from the merged claims, while the issuer stays.
  EXPECT_FALSE(user->claims.contains("nonce"));
  EXPECT_FALSE(user->claims.contains("aud"));

  // Only the subject changes here, so its mismatch alone refuses the userinfo.
  const auto other = read_provider_user(id, with(userinfo, {{"sub", "user-2"}}));
  ASSERT_FALSE(other);
  EXPECT_EQ(other.error(), "the provider's userinfo is about another subject than its ID token");
}

}  // namespace
}  // namespace reelmark::backend::auth
