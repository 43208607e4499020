/*
 * Feeds whole HTTP requests to the upload reader and checks the bytes, content type and cache
 * setting it takes from them. A multipart form supplies these from its parts, and any other body
 * is taken raw with the request's own headers. The last test covers media_type, which reduces a
 * content type to its bare lower case name.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/upload_body.hpp"

namespace reelmark::backend::storage {
namespace {

http::Request post(std::string content_type, std::string body, http::Headers extra = {}) {
  http::Request request;
  request.method = "POST";
  request.path = "/storage/v1/object/b/a.png";
  request.headers = std::move(extra);
  request.headers.emplace_back("Content-Type", std::move(content_type));
  request.body = std::move(body);
  return request;
}

TEST(UploadBody, ReadsTheFilePartOfAForm) {
  std::string bytes;
  // Each byte value occurs once, NUL, CR and LF included, and then comes a line that starts like a
  // boundary but is not XyZ. The reader must neither stop at a NUL nor end the part early.
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  bytes += "\r\n--boundary-looking\r\n";
  // The file part has an empty field name, so it has to be recognised by something else, such as
  // its filename.
  const std::string form =
      "--XyZ\r\nContent-Disposition: form-data; name=\"cacheControl\"\r\n\r\n600\r\n"
      "--XyZ\r\nContent-Disposition: form-data; name=\"\"; filename=\"blob\"\r\n"
      "Content-Type: image/png\r\n\r\n" +
      bytes + "\r\n--XyZ--\r\n";
  const auto upload = read_upload_body(post("multipart/form-data; boundary=XyZ", form));
  ASSERT_TRUE(upload.has_value()) << upload.error();
  EXPECT_EQ(upload->bytes, bytes);
  EXPECT_EQ(upload->content_type, "image/png");
  // The form field carries bare seconds, so 600 turns into "max-age=600"; the header of a raw
  // upload is kept as it came.
  EXPECT_EQ(upload->cache_control, "max-age=600");
}

TEST(UploadBody, TakesARawBodyWithItsHeaders) {
  const auto upload =
      read_upload_body(post("text/plain;charset=UTF-8", "hello", {{"Cache-Control", "max-age=60"}}));
  ASSERT_TRUE(upload.has_value());
  EXPECT_EQ(upload->bytes, "hello");
  // Parameters stay in the stored type; dropping them is left to media_type.
  EXPECT_EQ(upload->content_type, "text/plain;charset=UTF-8");
  EXPECT_EQ(upload->cache_control, "max-age=60");
}

TEST(UploadBody, RefusesAFormWithoutAFile) {
  const std::string form =
      "--XyZ\r\nContent-Disposition: form-data; name=\"cacheControl\"\r\n\r\n600\r\n--XyZ--\r\n";
  EXPECT_FALSE(read_upload_body(post("multipart/form-data; boundary=XyZ", form)).has_value());
}

TEST(MediaType, DropsParametersAndCase) {
  EXPECT_EQ(media_type("Image/PNG; q=1"), "image/png");
  EXPECT_EQ(media_type(" application/pdf "), "application/pdf");
  EXPECT_EQ(media_type(""), "");
}

}  // namespace
}  // namespace reelmark::backend::storage
