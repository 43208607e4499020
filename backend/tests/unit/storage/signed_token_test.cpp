#include <gtest/gtest.h>

#include "storage/signed_token.hpp"

namespace reelmark::backend::storage {
namespace {

const tokens::Signer signer("a-test-secret-that-is-long-enough-for-hs256");
const ObjectRef object{"reelmark-assets", "project/1/a.png"};
constexpr std::int64_t now = 1'800'000'000;

TEST(DownloadToken, OpensItsObjectUntilItExpires) {
  const auto token = sign_download(signer, object, std::nullopt, 60, now);
  EXPECT_TRUE(check_download(signer, token, object, now).has_value());
  EXPECT_TRUE(check_download(signer, token, object, now + 59).has_value());
  const auto late = check_download(signer, token, object, now + 61);
  ASSERT_FALSE(late.has_value());
  EXPECT_EQ(late.error(), "the signed URL has expired");
}

TEST(DownloadToken, CarriesItsTransform) {
  const Transform transform{640, 400, 80, Resize::contain};
  const auto grant = check_download(signer, sign_download(signer, object, transform, 60, now), object, now);
  ASSERT_TRUE(grant.has_value());
  EXPECT_EQ(grant->transform, transform);
}

TEST(DownloadToken, RefusesOtherObjectsKindsAndKeys) {
  const auto token = sign_download(signer, object, std::nullopt, 60, now);
  struct Case {
    std::string token;
    ObjectRef asked;
    const char* why;
  };
  const tokens::Signer other("another-secret-that-is-also-long-enough-here");
  for (const auto& c : std::initializer_list<Case>{
           {token, {"reelmark-assets", "project/1/b.png"}, "another name"},
           {token, {"markup-pages", "project/1/a.png"}, "another bucket"},
           {sign_upload(signer, object, {}, now), object, "an upload token"},
           {signer.sign({{"role", "authenticated"}, {"sub", "u"}, {"exp", now + 60}}), object,
            "an access token"},
           {signer.sign({{"storage", "download"}, {"url", "reelmark-assets/project/1/a.png"},
                         {"role", "service_role"}, {"exp", now + 60}}),
            object, "a token with a role"},
           {signer.sign({{"storage", "download"}, {"url", "reelmark-assets/project/1/a.png"}}),
            object, "a token without expiry"},
           {sign_download(other, object, std::nullopt, 60, now), object, "another key"},
           {token.substr(0, token.size() - 2), object, "a cut signature"},
           {"", object, "no token"},
       }) {
    EXPECT_FALSE(check_download(signer, c.token, c.asked, now).has_value()) << c.why;
  }
}

TEST(UploadToken, KeepsOwnerAndOverwriteForTwoHours) {
  const auto token = sign_upload(signer, object, {"user-1", true}, now);
  const auto grant = check_upload(signer, token, object, now + upload_token_seconds - 1);
  ASSERT_TRUE(grant.has_value());
  EXPECT_EQ(grant->owner, "user-1");
  EXPECT_TRUE(grant->upsert);
  EXPECT_FALSE(check_upload(signer, token, object, now + upload_token_seconds + 1).has_value());
  EXPECT_FALSE(check_upload(signer, sign_download(signer, object, std::nullopt, 60, now), object, now).has_value());
}

}  // namespace
}  // namespace reelmark::backend::storage
