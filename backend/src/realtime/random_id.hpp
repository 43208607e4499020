#pragma once
// Random names: presence keys for channels that bring none, and this backend's name among the
// backends sharing a database.
#include <string>

namespace reelmark::backend::realtime {

// 122 random bits formatted as a version-4 UUID.
[[nodiscard]] std::string random_uuid();

}  // namespace reelmark::backend::realtime
