#pragma once
// "fetch-profile-picture": the picture of a person's public Instagram profile, for the avatar of a
// cast or crew member who has no photo of their own. {platform: "instagram", username} ->
// {imageUrl} (an https address, or null when the profile shows none). The profile's address is
// built here from the checked user name on the deployment's profile host; no address from the
// caller is ever fetched. Errors: 401 without a signed-in caller, 400 for another platform or a
// user name Instagram would not allow, 429 over the per-user limit, 503 without a configured
// host, 502 when the host fails.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "functions/maps_proxy.hpp"
#include "functions/registry.hpp"

namespace reelmark::backend::functions {

struct ProfilePictureSettings {
  std::string instagram_url;  // the profile host ("https://www.instagram.com"); empty: off
  std::size_t requests_per_minute = 30;
};

// The user name as Instagram allows it (1 to 30 letters, digits, dots and underscores, no dot at
// either end nor two in a row), one leading at sign dropped; none otherwise.
[[nodiscard]] std::optional<std::string> instagram_username(std::string_view text);

// The og:image of a profile page, when it is an https address.
[[nodiscard]] std::optional<std::string> profile_image_of(std::string_view html);

class ProfilePictures {
 public:
  explicit ProfilePictures(ProfilePictureSettings settings)
      : settings_(std::move(settings)), limit_(settings_.requests_per_minute) {}
  [[nodiscard]] http::Response handle(const FunctionCall& call);

 private:
  ProfilePictureSettings settings_;
  PerUserRateLimit limit_;
};

}  // namespace reelmark::backend::functions
