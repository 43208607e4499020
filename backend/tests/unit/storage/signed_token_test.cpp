/*
 * Signs download and upload tokens for one object and checks that each opens only that object, for
 * its own purpose, until it expires. Signing and checking both take the time as an argument, so
 * expiry is tested without waiting. Claims that pass check_token go on to download_grant or
 * upload_grant, which read out the transform or the owner and overwrite flag.
 */
#include <gtest/gtest.h>

#include "storage/signed_token.hpp"

namespace reelmark::backend::storage {
namespace {

const tokens::Signer signer("a-test-secret-that-is-long-enough-for-hs256");
const ObjectRef object{"reelmark-assets", "project/1/a.png"};
// A fixed time in seconds, handed to signing and checking alike, so the results do not depend on
// when the tests run.
constexpr std::int64_t now = 1'800'000'000;

// The claims of forged under the header and signature of genuine.
std::string spliced(const std::string& genuine, const std::string& forged) {
  // A token reads header.claims.signature. The piece taken from forged starts at its first dot and
  // stops before its last, so it brings its leading dot along: "h.c.s" and "H.C.S" give "h" + ".C"
  // + ".s".
  const auto claims = forged.find('.');
  return genuine.substr(0, genuine.find('.')) + forged.substr(claims, forged.rfind('.') - claims) +
         genuine.substr(genuine.rfind('.'));
}

TEST(SignedToken, OpensOnlyItsPurposeAndObjectUntilItExpires) {
  const auto download = sign_download(signer, object, std::nullopt, 60, now);
  const auto upload = sign_upload(signer, object, {}, now);
  // Differs from signer only in its key, so a token from it is well formed and fails only on the
  // signature.
  const tokens::Signer other("another-secret-that-is-also-long-enough-here");
  constexpr std::string_view accepted;
  // Ends in a colon because further detail follows it, which is why the test compares only the
  // beginning of each error.
  constexpr std::string_view not_valid = "the signed URL's token is not valid: ";
  constexpr std::string_view expired = "the signed URL has expired";
  constexpr std::string_view other_object = "the token was signed for another object";
  // Expected for an upload token, for an access token without a storage claim, and for a token
  // whose storage and url claims are right but which also carries a role. A role alone is enough
  // to refuse it.
  constexpr std::string_view not_download = "the token is not a signed download URL token";
  struct Case {
    std::string token;
    TokenPurpose purpose;
    ObjectRef asked;
    std::int64_t at;
    std::string_view refusal;  // how the error begins; empty when the token is accepted
    const char* why;
  };
  // The 60 second token is accepted at now + 59 and expired at now + 61. The spliced case is also
  // asked at now + 61, when the claims put in, good for 3600 seconds, would still be live; it must
  // fail as not valid, which shows that the signature covers the expiry. The wrong object cases
  // change the name and the bucket one at a time, so both parts have to be compared.
  for (const auto& c : std::initializer_list<Case>{
           {download, TokenPurpose::download, object, now, accepted, "a live download token"},
           {download, TokenPurpose::download, object, now + 59, accepted, "a second before expiry"},
           {upload, TokenPurpose::upload, object, now + upload_token_seconds - 1, accepted,
            "an upload token within its two hours"},
           {download, TokenPurpose::download, object, now + 61, expired, "an expired download token"},
           {upload, TokenPurpose::upload, object, now + upload_token_seconds + 1, expired,
            "an expired upload token"},
           {spliced(download, sign_download(signer, object, std::nullopt, 3600, now)), TokenPurpose::download,
            object, now + 61, not_valid, "claims changed after signing"},
           {download.substr(0, download.size() - 2), TokenPurpose::download, object, now, not_valid,
            "a cut signature"},
           {sign_download(other, object, std::nullopt, 60, now), TokenPurpose::download, object, now,
            not_valid, "another key"},
           {download, TokenPurpose::upload, object, now, "the token is not a signed upload URL token",
            "a download token used to upload"},
           {upload, TokenPurpose::download, object, now, not_download, "an upload token used to download"},
           {download,
            TokenPurpose::download,
            {"reelmark-assets", "project/1/b.png"},
            now,
            other_object,
            "another name"},
           {download,
            TokenPurpose::download,
            {"markup-pages", "project/1/a.png"},
            now,
            other_object,
            "another bucket"},
           {upload,
            TokenPurpose::upload,
            {"reelmark-assets", "project/1/b.png"},
            now,
            other_object,
            "an upload token for another name"},
           {signer.sign({{"role", "authenticated"}, {"sub", "u"}, {"exp", now + 60}}), TokenPurpose::download,
            object, now, not_download, "an access token"},
           {signer.sign({{"storage", "download"},
                         {"url", "reelmark-assets/project/1/a.png"},
                         {"role", "service_role"},
                         {"exp", now + 60}}),
            TokenPurpose::download, object, now, not_download, "a token with a role"},
           {signer.sign({{"storage", "download"}, {"url", "reelmark-assets/project/1/a.png"}}),
            TokenPurpose::download, object, now, "the token has no expiry", "a token without expiry"},
           {"", TokenPurpose::download, object, now, "the URL carries no token", "no token"},
       }) {
    const auto checked = check_token(signer, c.token, c.purpose, c.asked, c.at);
    if (c.refusal.empty()) {
      EXPECT_TRUE(checked.has_value()) << c.why << ": " << (checked ? "" : checked.error());
    } else {
      // An assertion and not an expectation, since the next line reads error(), which is there
      // only after a refusal. It ends the test, so later cases are not run.
      ASSERT_FALSE(checked.has_value()) << c.why;
      EXPECT_TRUE(checked.error().starts_with(c.refusal)) << c.why << ": " << checked.error();
    }
  }
}

TEST(SignedToken, DownloadCarriesItsTransform) {
  // The contain mode differs from the cover default, so a resize lost on the way through the token
  // would show.
  const Transform transform{640, 400, 80, Resize::contain};
  const auto claims = check_token(signer, sign_download(signer, object, transform, 60, now),
                                  TokenPurpose::download, object, now);
  ASSERT_TRUE(claims.has_value());
  const auto grant = download_grant(*claims);
  ASSERT_TRUE(grant.has_value());
  EXPECT_EQ(grant->transform, transform);
  // download_grant checks the transform again by itself: a width of 0 is refused even though these
  // claims never went through a token.
  EXPECT_FALSE(download_grant({{"transform", {{"width", 0}}}}).has_value());
}

TEST(SignedToken, UploadKeepsOwnerAndOverwrite) {
  // The braces hold the owner and then the overwrite flag, which come back as owner and upsert.
  const auto claims = check_token(signer, sign_upload(signer, object, {"user-1", true}, now),
                                  TokenPurpose::upload, object, now);
  ASSERT_TRUE(claims.has_value());
  const auto grant = upload_grant(*claims);
  EXPECT_EQ(grant.owner, "user-1");
  EXPECT_TRUE(grant.upsert);
  // Signed with default options, the token must give no owner and no right to overwrite, so
  // leaving them out never widens what an upload may do.
  const auto unowned = upload_grant(
      *check_token(signer, sign_upload(signer, object, {}, now), TokenPurpose::upload, object, now));
  EXPECT_EQ(unowned.owner, std::nullopt);
  EXPECT_FALSE(unowned.upsert);
}

}  // namespace
}  // namespace reelmark::backend::storage
