#pragma once
// The application: built once from the generated context with an ordered plugin list, one
// handler for the application's own commands and one setup routine, then run on the GTK main
// loop until it exits.
//
// Threads: the main thread (the one that calls build and run) owns the windows, the web contexts
// and the loop. `exit`, `state` and the read-only context may be used from any thread; window
// work from elsewhere goes through `dispatch`.

#include <webkit2/webkit2.h>

#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "context/generated_context.hpp"
#include "platform/bridge/page_bridge.hpp"
#include "platform/command.hpp"
#include "platform/command_worker.hpp"
#include "platform/gobject_ptr.hpp"
#include "platform/managed_state.hpp"
#include "platform/plugin_host.hpp"
#include "platform/window.hpp"

namespace reelmark::shell::platform {

class App;

// A command with a bare name, for the application's own handler.
using Invocation = CommandCall;
using InvokeHandler = std::function<CommandResult(App&, const Invocation&)>;
using SetupRoutine = std::function<std::expected<void, std::string>(App&)>;

// The program argument that starts the shell with `AppOptions::automation`.
inline constexpr std::string_view kAutomationArgument = "--automation";

struct AppOptions {
  // Lets a WebDriver session drive the main web view (WebKitWebDriver starts the shell so).
  bool automation = false;
};

class App {
 public:
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  [[nodiscard]] const context::GeneratedContext& context() const { return context_; }
  [[nodiscard]] const context::ShellConfig& config() const { return context_.config; }
  [[nodiscard]] const context::AppPackageInfo& package_info() const { return context_.package_info; }
  // The context's settings entry for this plugin name, or null.
  [[nodiscard]] const nlohmann::json* plugin_settings(std::string_view plugin) const;
  [[nodiscard]] ManagedState& state() { return state_; }
  [[nodiscard]] bool automation() const { return options_.automation; }
  [[nodiscard]] const InvokeHandler& invoke_handler() const { return invoke_handler_; }
  // Plugins register their commands here during init (main thread).
  [[nodiscard]] CommandRegistry& commands() { return commands_; }
  [[nodiscard]] const CommandRegistry& commands() const { return commands_; }

  // Sends an event to every web view of the application; from any thread.
  void emit(std::string event, nlohmann::json payload);
  // Called on the main thread whenever a window's inner size changes (physical pixels).
  using ResizeObserver = std::function<void(const std::string& label, int width, int height)>;
  void on_window_resized(ResizeObserver observer);
  // Called on the main thread for every window once it is created and registered.
  using CreationObserver = std::function<void(Window& window)>;
  void on_window_created(CreationObserver observer);
  // Called on the main thread for every new web view, before it starts loading its page, so a
  // plugin can connect to the view's signals.
  using WebViewObserver = std::function<void(const std::string& label, WebKitWebView* view)>;
  void on_web_view_created(WebViewObserver observer);

  // Where a window sends an http(s) address it refused to load but the user asked for (the
  // shell plugin's opener); without one such addresses are only refused. Main thread, during init.
  using BrowserOpener = std::function<void(const std::string& url)>;
  void set_browser_opener(BrowserOpener opener) { browser_opener_ = std::move(opener); }

  // Creates the window and its web view and registers it under its label (main thread).
  std::expected<Window*, std::string> create_window(const context::WindowRecord& record);
  [[nodiscard]] Window* find_window(std::string_view label) const;

  // Ends the event loop with this exit code; from any thread. Asked for before the loop runs (a
  // plugin that handed the launch over to another process), it keeps the loop from starting.
  void exit(int code);
  // Main thread: whether an exit was asked for (plugin init stops at that point).
  [[nodiscard]] bool exit_requested() const { return exit_requested_; }

  // Main thread: runs the loop; once it is ready, creates the records marked `create` and calls
  // the setup routine. Returns the exit code; a panic raised inside the loop is raised again here.
  // After an early exit it returns that code at once: no window is created and setup never runs.
  int run();

 private:
  friend class Builder;
  App(context::GeneratedContext context, AppOptions options, PluginHost plugins, InvokeHandler invoke_handler,
      SetupRoutine setup);

  void on_ready();
  void on_window_destroyed(const std::string& label);
  void route(PageCall call, Responder respond);
  WebKitWebContext* web_context_for(const WindowSettings& settings);
  void enable_automation(WebKitWebContext* context);
  static gboolean ready_callback(gpointer self);
  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self);
  static WebKitWebView* on_create_web_view(WebKitAutomationSession*, gpointer self);

  context::GeneratedContext context_;
  AppOptions options_;
  ManagedState state_;
  InvokeHandler invoke_handler_;
  SetupRoutine setup_;
  CommandRegistry commands_;
  std::string invocation_key_ = make_invocation_key();
  std::vector<ResizeObserver> resize_observers_;
  std::vector<CreationObserver> creation_observers_;
  std::vector<WebViewObserver> web_view_observers_;
  BrowserOpener browser_opener_;
  std::map<std::string, std::unique_ptr<PageBridge>, std::less<>> bridges_;
  int exit_code_ = 0;
  bool exit_requested_ = false;
  GObjectPtr<WebKitWebContext> shared_context_;
  std::vector<GObjectPtr<WebKitWebContext>> own_contexts_;  // windows with their own website data
  std::vector<SignalConnection> automation_connections_;
  std::map<std::string, std::unique_ptr<Window>, std::less<>> windows_;
  // Last member: plugins are released first, while the rest of the application still exists.
  PluginHost plugins_;
  // After the plugins: stopped before anything a running handler may use is released.
  CommandWorker worker_;
};

class Builder {
 public:
  Builder& plugin(std::unique_ptr<Plugin> plugin);
  Builder& invoke_handler(InvokeHandler handler);
  Builder& setup(SetupRoutine routine);
  [[nodiscard]] std::vector<std::string_view> plugin_names() const { return plugins_.names(); }

  // Initialises the plugins in registration order, then the windowing system; the first failure
  // is the build's error.
  [[nodiscard]] std::expected<std::unique_ptr<App>, std::string> build(context::GeneratedContext context,
                                                                       AppOptions options) &&;

 private:
  PluginHost plugins_;
  InvokeHandler invoke_handler_;
  SetupRoutine setup_;
};

}  // namespace reelmark::shell::platform
