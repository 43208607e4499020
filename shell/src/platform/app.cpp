/*
 * Builds the application and runs it on GTK's main loop. Builder::build initialises the plugins
 * before the windowing system, so they can register commands and observers before a window exists.
 * run() queues on_ready, which creates the configured windows and then calls the setup routine. A
 * window and its page bridge are stored under the same label, and the bridge's calls go through
 * route to the command router. emit and exit go through dispatch because the window map and the
 * loop belong to the main thread.
 */
#include "platform/app.hpp"

#include <gtk/gtk.h>

#include "platform/bridge/bridge_script.hpp"
#include "platform/command_path.hpp"
#include "platform/dispatch.hpp"
#include "platform/event_guard.hpp"
#include "platform/frame_renderer.hpp"
#include "platform/panic.hpp"
#include "platform/web_context.hpp"
#include "platform/window_icon.hpp"
#include "plugins/log/log.hpp"

namespace reelmark::shell::platform {
namespace {

constexpr std::string_view log_target = "reelmark::shell::platform";

}  // namespace

App::App(context::GeneratedContext context, AppOptions options, PluginHost plugins,
         InvokeHandler invoke_handler, SetupRoutine setup)
    : context_(std::move(context)),
      options_(options),
      invoke_handler_(std::move(invoke_handler)),
      setup_(std::move(setup)),
      plugins_(std::move(plugins)) {}

// The automation handlers hold a raw pointer to this App, so their connections go first. The
// bridges outlast the windows because each window's view was given its bridge's content manager.
App::~App() {
  automation_connections_.clear();
  // Windows first: their destroy notifications must not reach a half-destroyed map.
  auto windows = std::move(windows_);
  windows.clear();
  bridges_.clear();
}

const nlohmann::json* App::plugin_settings(std::string_view plugin) const {
  return context_.config.plugins.find(plugin);
}

// Labels are unique, and a parent must already be registered, so a parent's record has to come
// before its children's. The window enters the map only after Window::create succeeds; a failure
// there registers neither window nor bridge.
std::expected<Window*, std::string> App::create_window(const context::WindowRecord& record) {
  const WindowSettings settings = window_settings(record);
  if (windows_.contains(settings.label)) {
    return std::unexpected("a window labelled \"" + settings.label + "\" already exists");
  }
  WindowEnvironment environment;
  if (settings.parent_label) {
    Window* parent = find_window(*settings.parent_label);
    if (!parent) {
      return std::unexpected("window \"" + settings.label + "\" names the parent \"" +
                             *settings.parent_label + "\", which does not exist");
    }
    environment.parent = parent->gtk_window();
  }
  environment.web_context = web_context_for(settings);
  // WebKit fixes this property when the view is constructed, so it cannot be switched on once a
  // session starts.
  environment.controlled_by_automation = options_.automation;
  // The callbacks copy the label because `settings` ends with this call. They also hold `this`, so
  // a window must not outlive the App.
  environment.on_destroyed = [this, label = settings.label] { on_window_destroyed(label); };
  environment.on_resized = [this, label = settings.label](int width, int height) {
    // The list is read at each resize, so observers added after this window was created are called
    // too.
    for (const auto& observer : resize_observers_) observer(label, width, height);
  };
  // The bridge comes before the window because the view needs its content manager at creation.
  auto bridge = std::make_unique<PageBridge>(
      settings.label, settings.url, invocation_key_,
      [this](PageCall call, Responder respond) { route(std::move(call), std::move(respond)); });
  environment.on_view_created = [this, label = settings.label](WebKitWebView* view) {
    for (const auto& observer : web_view_observers_) observer(label, view);
  };
  environment.user_content = bridge->content_manager();
  environment.open_in_browser = [this](const std::string& url) {
    if (browser_opener_) browser_opener_(url);
  };
  auto window = Window::create(settings, std::move(environment));
  if (!window) return std::unexpected(window.error());
  Window* created = window->get();
  // The product's icon for the window and for the dialogs that show the window's (About).
  if (context_.default_window_icon) {
    if (auto icon = window_icon_pixbuf(*context_.default_window_icon)) {
      gtk_window_set_icon(created->gtk_window(), icon.get());
    }
  }
  bridges_.insert_or_assign(settings.label, std::move(bridge));
  windows_.emplace(settings.label, std::move(*window));
  // Runs after registration, so an observer can already look the window up by label.
  for (const auto& observer : creation_observers_) observer(*created);
  return created;
}

Window* App::find_window(std::string_view label) const {
  const auto found = windows_.find(label);
  return found == windows_.end() ? nullptr : found->second.get();
}

void App::on_window_destroyed(const std::string& label) {
  const auto found = windows_.find(label);
  // An unknown label is ignored; the destructor relies on this, since it empties the map before
  // the windows go.
  if (found == windows_.end()) return;
  // Called as the window's destroy handler's last action, so the Window may go right here.
  windows_.erase(found);
  bridges_.erase(label);
  // Closing the last window ends the program with code 0; while another remains, the loop goes on.
  if (windows_.empty()) exit(0);
}

void App::route(PageCall call, Responder respond) {
  route_command(*this, worker_, std::move(call), std::move(respond));
}

// The message is serialised on the calling thread and only the delivery is dispatched. It reaches
// the windows that exist when the delivery runs, not those present at the call.
void App::emit(std::string event, nlohmann::json payload) {
  nlohmann::json message = nlohmann::json::object();
  message["event"] = std::move(event);
  message["payload"] = std::move(payload);
  dispatch([this, script = event_delivery_script(
                      message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))] {
    for (const auto& [label, window] : windows_) {
      webkit_web_view_evaluate_javascript(window->web_view(), script.c_str(), -1, nullptr, nullptr, nullptr,
                                          nullptr, nullptr);
    }
  });
}

void App::on_window_resized(ResizeObserver observer) { resize_observers_.push_back(std::move(observer)); }

void App::on_window_created(CreationObserver observer) { creation_observers_.push_back(std::move(observer)); }

void App::on_web_view_created(WebViewObserver observer) {
  web_view_observers_.push_back(std::move(observer));
}

// Settings that ask for nothing special share one context, made on first use. Any difference from
// the defaults gets the window a context of its own, held in own_contexts_ until the App ends.
WebKitWebContext* App::web_context_for(const WindowSettings& settings) {
  const WebContextOptions wanted = web_context_options(settings);
  if (wanted != WebContextOptions{}) {
    own_contexts_.push_back(make_web_context(wanted));
    return own_contexts_.back().get();
  }
  if (!shared_context_) {
    shared_context_ = make_web_context({});
    // Only one web context per process may accept automation; it is the shared one.
    if (options_.automation) enable_automation(shared_context_.get());
  }
  return shared_context_.get();
}

void App::enable_automation(WebKitWebContext* context) {
  webkit_web_context_set_automation_allowed(context, TRUE);
  automation_connections_.emplace_back(context, "automation-started", G_CALLBACK(on_automation_started),
                                       this);
}

// The application information must be set inside this handler, because WebKit ignores it once the
// session is fully created. The session keeps its own reference, so ours is released.
void App::on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer self) {
  guard_event([session, self] {
    auto* app = static_cast<App*>(self);
    WebKitApplicationInfo* info = webkit_application_info_new();
    webkit_application_info_set_name(info, app->package_info().product_name.c_str());
    const auto& version = app->package_info().version;
    webkit_application_info_set_version(info, static_cast<guint64>(version.major),
                                        static_cast<guint64>(version.minor),
                                        static_cast<guint64>(version.patch));
    webkit_automation_session_set_application_info(session, info);
    webkit_application_info_unref(info);
    app->automation_connections_.emplace_back(session, "create-web-view", G_CALLBACK(on_create_web_view),
                                              self);
  });
}

// Returns null while no main window is registered, so the session gets no view then.
WebKitWebView* App::on_create_web_view(WebKitAutomationSession*, gpointer self) {
  WebKitWebView* view = nullptr;
  // The session drives the existing main window; it never gets a window of its own.
  guard_event([&] {
    if (Window* main = static_cast<App*>(self)->find_window(context::kDefaultWindowLabel)) {
      view = main->web_view();
    }
  });
  return view;
}

// The last exit to run decides the code. Before the loop starts only the flag is set, because
// gtk_main_quit needs a running loop; build and run check that flag.
void App::exit(int code) {
  dispatch([this, code] {
    exit_code_ = code;
    exit_requested_ = true;
    if (gtk_main_level() > 0) gtk_main_quit();
  });
}

// Removing the source makes this run once. The guard is there because an exception must not unwind
// through GTK's C frames.
gboolean App::ready_callback(gpointer self) {
  guard_event([self] { static_cast<App*>(self)->on_ready(); });
  return G_SOURCE_REMOVE;
}

// Configured windows come first so that the setup routine can find them; a failure in either step
// is a panic.
void App::on_ready() {
  for (const auto& record : context_.config.app.window_records) {
    if (!record.create) continue;
    if (auto created = create_window(record); !created) {
      panic("failed to create window \"" + record.label + "\": " + created.error());
    }
  }
  if (setup_) {
    if (auto done = setup_(*this); !done) panic("Failed to setup app: " + done.error());
  }
}

int App::run() {
  if (exit_requested_) return exit_code_;
  // Queued instead of called directly, so that an exit requested during setup finds a running loop
  // to quit.
  g_idle_add(ready_callback, this);
  gtk_main();
  // A pending panic takes precedence over the exit code.
  if (auto pending = take_pending_panic()) std::rethrow_exception(pending);
  log::info(log_target, "event loop ended with exit code {}", exit_code_);
  return exit_code_;
}

Builder& Builder::plugin(std::unique_ptr<Plugin> plugin) {
  plugins_.add(std::move(plugin));
  return *this;
}

Builder& Builder::invoke_handler(InvokeHandler handler) {
  invoke_handler_ = std::move(handler);
  return *this;
}

Builder& Builder::setup(SetupRoutine routine) {
  setup_ = std::move(routine);
  return *this;
}

// Callable only on an rvalue: the plugins, handler and setup routine are moved out, leaving the
// builder spent.
std::expected<std::unique_ptr<App>, std::string> Builder::build(context::GeneratedContext context,
                                                                AppOptions options) && {
  std::unique_ptr<App> app(new App(std::move(context), options, std::move(plugins_),
                                   std::move(invoke_handler_), std::move(setup_)));
  // No display is open yet, so plugin initialisation must not create widgets.
  if (auto done = app->plugins_.init_all(*app); !done) return std::unexpected(done.error());
  // A plugin ended this process early (a second launch handed over): it needs no display.
  if (app->exit_requested_) return app;
  // The program and application names label the windows for the desktop (WM_CLASS, task lists).
  const auto& package = app->package_info();
  if (!package.package_name.empty()) g_set_prgname(std::string(package.package_name).c_str());
  if (!package.product_name.empty()) g_set_application_name(package.product_name.c_str());
  choose_frame_renderer();
  if (!gtk_init_check(nullptr, nullptr)) {
    return std::unexpected(
        std::string("the windowing system could not be initialised (is a display available?)"));
  }
  return app;
}

}  // namespace reelmark::shell::platform
