#include "platform/web_context.hpp"

namespace reelmark::shell::platform {

WebContextOptions web_context_options(const WindowSettings& settings) {
  return {settings.ephemeral, settings.proxy_url, settings.data_directory};
}

GObjectPtr<WebKitWebContext> make_web_context(const WebContextOptions& options) {
  GObjectPtr<WebKitWebsiteDataManager> data;
  if (options.ephemeral) {
    data = GObjectPtr<WebKitWebsiteDataManager>::adopt(webkit_website_data_manager_new_ephemeral());
  } else if (options.data_directory) {
    const char* dir = options.data_directory->c_str();
    data = GObjectPtr<WebKitWebsiteDataManager>::adopt(
        webkit_website_data_manager_new("base-data-directory", dir, "base-cache-directory", dir, nullptr));
  }
  auto context = GObjectPtr<WebKitWebContext>::adopt(
      data ? webkit_web_context_new_with_website_data_manager(data.get()) : webkit_web_context_new());
  if (options.proxy_url) {
    WebKitNetworkProxySettings* proxy =
        webkit_network_proxy_settings_new(options.proxy_url->c_str(), nullptr);
    webkit_website_data_manager_set_network_proxy_settings(
        webkit_web_context_get_website_data_manager(context.get()), WEBKIT_NETWORK_PROXY_MODE_CUSTOM, proxy);
    webkit_network_proxy_settings_free(proxy);
  }
  return context;
}

}  // namespace reelmark::shell::platform
