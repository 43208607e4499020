#include "platform/web_context.hpp"

namespace reelmark::shell::platform {
namespace {

// WebKit's page processes start giving memory back at a third of their limit and hard at half of
// it; the default limit is the machine's memory up to 3 GB, so a window left open grew to about
// 1 GB before anything was trimmed. One application page needs far less: with this limit its
// process drops caches and collects garbage from about 210 MiB and hard from 320 MiB.
constexpr guint page_process_memory_limit_mib = 640;

GObjectPtr<WebKitWebContext> new_web_context(WebKitWebsiteDataManager* data) {
  WebKitMemoryPressureSettings* pressure = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(pressure, page_process_memory_limit_mib);
  // Without a data manager of its own the context makes the default one.
  auto context = GObjectPtr<WebKitWebContext>::adopt(WEBKIT_WEB_CONTEXT(g_object_new(
      WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data, "memory-pressure-settings", pressure, nullptr)));
  webkit_memory_pressure_settings_free(pressure);
  return context;
}

}  // namespace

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
  auto context = new_web_context(data.get());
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
