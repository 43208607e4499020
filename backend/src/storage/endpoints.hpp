#pragma once
// One function per storage operation; service.cpp routes requests to them. rest is the path
// after the operation's prefix ("<bucket>/<name>" or "<bucket>").
#include <string_view>

#include "storage/context.hpp"
#include "storage/serve.hpp"
#include "storage/store.hpp"

namespace reelmark::backend::storage {

// objects.cpp: an object's bytes as the caller or from a public bucket, uploading, replacing
// and removing objects.
[[nodiscard]] http::Response download(const Call& call, std::string_view rest);
[[nodiscard]] http::Response download_public(const Call& call, std::string_view rest);
[[nodiscard]] http::Response upload(const Call& call, std::string_view rest);
[[nodiscard]] http::Response replace(const Call& call, std::string_view rest);
[[nodiscard]] http::Response remove_objects(const Call& call, std::string_view rest);

// signed_urls.cpp: signed download URLs for one object or a batch, and serving them.
[[nodiscard]] http::Response sign_urls(const Call& call, std::string_view rest);
[[nodiscard]] http::Response download_signed(const Call& call, std::string_view rest);

// uploads.cpp: signed upload URLs and uploads to them.
[[nodiscard]] http::Response sign_upload_url(const Call& call, std::string_view rest);
[[nodiscard]] http::Response upload_signed(const Call& call, std::string_view rest);

// transforms.cpp: resized images as the caller or from a public bucket.
[[nodiscard]] http::Response render(const Call& call, std::string_view rest);
[[nodiscard]] http::Response render_public(const Call& call, std::string_view rest);

// listing.cpp: one page of a folder.
[[nodiscard]] http::Response list_objects(const Call& call, std::string_view rest);

}  // namespace reelmark::backend::storage
