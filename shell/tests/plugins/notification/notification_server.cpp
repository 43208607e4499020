// A desktop notification server for the end-to-end tests: owns org.freedesktop.Notifications on
// the session bus it is started on and writes each notification it is sent to standard output as
// one JSON line {"id", "app_name", "summary", "body", "actions"}, and each one it is asked to
// withdraw as {"closed": id}. It offers actions: a line
// "click <id>" on its standard input reports the default action of that notification invoked, as
// a user's click does. Prints "ready" once it owns the name; exits when its standard input closes.
#include <gio/gio.h>

#include <cstdio>
#include <iostream>

#include <nlohmann/json.hpp>

namespace {

// GDBus checks incoming calls against this description and answers unknown methods or wrong
// argument types with an error itself. The argument types of Notify must therefore agree with the
// format string that on_call unpacks them with.
constexpr const char* kInterface = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
      <arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
  </interface>
</node>)";

// Raised before use, so the first notification gets 1.
guint32 last_id = 0;
// Null until on_bus has run. on_stdin needs it to send the signal and ignores clicks before then.
GDBusConnection* bus = nullptr;

// Answers the calls to the notification object. Each branch has to finish the invocation with a
// return value, or the caller would wait until its call times out. Lines for the test end in
// std::endl because output to a pipe is buffered and would otherwise arrive late.
void on_call(GDBusConnection*, const char*, const char*, const char*, const char* method,
             GVariant* parameters, GDBusMethodInvocation* invocation, gpointer) {
  const std::string_view name(method);
  if (name == "GetCapabilities") {
    const char* capabilities[] = {"body", "actions", nullptr};
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
  } else if (name == "Notify") {
    const char* app_name = nullptr;
    const char* summary = nullptr;
    const char* body = nullptr;
    const char** actions = nullptr;
    // The null pointers skip values that are not reported: the id to replace, the icon, the hints
    // and the timeout. The texts are borrowed from the parameters and must not be freed, whereas
    // the array of actions is newly allocated around borrowed strings.
    g_variant_get(parameters, "(&su&s&s&s^a&s@a{sv}i)", &app_name, nullptr, nullptr, &summary, &body,
                  &actions, nullptr, nullptr);
    nlohmann::json action_keys = nlohmann::json::array();
    // Actions come in pairs: key, then label.
    for (std::size_t i = 0; actions != nullptr && actions[i] != nullptr && actions[i + 1] != nullptr;
         i += 2) {
      action_keys.push_back(actions[i]);
    }
    // Frees the array alone, after its keys have been copied into the JSON.
    g_free(static_cast<gpointer>(actions));
    // The id is raised here and returned in the reply below, so the line has to be written first.
    std::cout << nlohmann::json{{"id", ++last_id},
                                {"app_name", app_name},
                                {"summary", summary},
                                {"body", body},
                                {"actions", action_keys}}
                     .dump()
              << std::endl;
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", last_id));
  } else if (name == "CloseNotification") {
    guint32 id = 0;
    g_variant_get(parameters, "(u)", &id);
    std::cout << nlohmann::json{{"closed", id}}.dump() << std::endl;
    g_dbus_method_invocation_return_value(invocation, nullptr);
  } else {
    // GetServerInformation is the one method left, since undeclared ones don't get this far.
    g_dbus_method_invocation_return_value(invocation,
                                          g_variant_new("(ssss)", "reelmark-test", "reelmark", "1", "1.2"));
  }
}

// Runs when the connection is there but before the name is asked for, so the object already exists
// when the first call can arrive.
void on_bus(GDBusConnection* connection, const char*, gpointer info) {
  bus = connection;
  static const GDBusInterfaceVTable vtable{on_call, nullptr, nullptr, {}};
  GError* error = nullptr;
  // A return value of 0 means failure, and error is set in that case alone.
  if (g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications",
                                        static_cast<GDBusNodeInfo*>(info)->interfaces[0], &vtable, nullptr,
                                        nullptr, &error) == 0) {
    std::cerr << "cannot register the notification object: " << error->message << std::endl;
    std::exit(1);
  }
}

void on_name(GDBusConnection*, const char*, gpointer) { std::cout << "ready" << std::endl; }

// Called when another program owns the name and also when there is no connection to the bus.
// Exiting with 1 lets the test fail early instead of waiting for "ready".
void on_name_lost(GDBusConnection*, const char* name, gpointer) {
  std::cerr << "cannot own " << name << " on the session bus" << std::endl;
  std::exit(1);
}

gboolean on_stdin(GIOChannel* input, GIOCondition, gpointer loop) {
  char* line = nullptr;
  // End of input and read errors both stop the main loop, which is how closing the input ends the
  // program.
  if (g_io_channel_read_line(input, &line, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
    g_main_loop_quit(static_cast<GMainLoop*>(loop));
    return G_SOURCE_REMOVE;
  }
  unsigned id = 0;
  // Lines of another form are skipped. "click 3" sends the signal for id 3, without checking that
  // such a notification was shown.
  if (bus != nullptr && std::sscanf(line, "click %u", &id) == 1) {
    g_dbus_connection_emit_signal(bus, nullptr, "/org/freedesktop/Notifications",
                                  "org.freedesktop.Notifications", "ActionInvoked",
                                  g_variant_new("(us)", id, "default"), nullptr);
    // Sending merely queues the signal, so this waits until it has been written to the bus.
    g_dbus_connection_flush_sync(bus, nullptr, nullptr);
  }
  g_free(line);
  return G_SOURCE_CONTINUE;
}

}  // namespace

int main() {
  GError* error = nullptr;
  GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kInterface, &error);
  if (info == nullptr) {
    std::cerr << error->message << std::endl;
    return 1;
  }
  GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
  // Without the flag the server would queue behind a current owner of the name. The callbacks run
  // from the main loop, and on_bus receives info through the user data, so info is released after
  // the loop has ended.
  g_bus_own_name(G_BUS_TYPE_SESSION, "org.freedesktop.Notifications", G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE,
                 on_bus, on_name, on_name_lost, info, nullptr);
  GIOChannel* input = g_io_channel_unix_new(0);
  // Hang-up is watched as well as input, so that a closed pipe wakes on_stdin too.
  g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), on_stdin, loop);
  g_main_loop_run(loop);
  g_io_channel_unref(input);
  g_main_loop_unref(loop);
  g_dbus_node_info_unref(info);
  return 0;
}
