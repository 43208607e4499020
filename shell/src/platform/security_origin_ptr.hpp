#pragma once
// Owns a WebKitSecurityOrigin, a boxed type with its own unref rather than a GObject.

#include <webkit2/webkit2.h>

#include <memory>

namespace reelmark::shell::platform {

struct SecurityOriginUnref {
  void operator()(WebKitSecurityOrigin* origin) const { webkit_security_origin_unref(origin); }
};
using SecurityOriginPtr = std::unique_ptr<WebKitSecurityOrigin, SecurityOriginUnref>;

}  // namespace reelmark::shell::platform
