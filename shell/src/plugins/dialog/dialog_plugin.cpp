#include "dialog_plugin.hpp"

#include <gtk/gtk.h>

#include <filesystem>
#include <memory>

#include "filter_pattern.hpp"
#include "platform/app.hpp"
#include "plugins/fs/fs_plugin.hpp"

namespace reelmark::shell::plugins::dialog {
namespace {

std::string text_arg(const nlohmann::json& args, const char* name, std::string fallback = {}) {
  const auto found = args.find(name);
  return found != args.end() && found->is_string() ? found->get<std::string>() : std::move(fallback);
}

GtkWindow* parent_of(platform::App& app, const platform::CommandCall& call) {
  const platform::Window* window = app.find_window(call.window_label);
  return window != nullptr ? window->gtk_window() : nullptr;
}

GtkMessageType message_type(const std::string& kind) {
  if (kind == "warning") return GTK_MESSAGE_WARNING;
  if (kind == "error") return GTK_MESSAGE_ERROR;
  return GTK_MESSAGE_INFO;
}

// What a response handler needs; freed with the handler's connection.
struct Pending {
  platform::Responder respond;
  std::shared_ptr<fs::FsScope> scope;
};

void free_pending(gpointer data, GClosure*) { delete static_cast<Pending*>(data); }

void connect_response(gpointer dialog, GCallback handler, Pending pending) {
  g_signal_connect_data(dialog, "response", handler, new Pending(std::move(pending)), free_pending,
                        static_cast<GConnectFlags>(0));
}

void on_save_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  const auto& pending = *static_cast<Pending*>(data);
  nlohmann::json answer;
  if (response == GTK_RESPONSE_ACCEPT) {
    if (g_autofree char* file = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)); file != nullptr) {
      if (pending.scope) pending.scope->allow_picked(file);
      answer = file;
    }
  }
  pending.respond(std::move(answer));
  g_object_unref(dialog);  // the reference taken when the dialog was made; frees `data` too
}

void on_message_response(GtkDialog* dialog, gint response, gpointer data) {
  static_cast<Pending*>(data)->respond(nlohmann::json(response == GTK_RESPONSE_YES));
  gtk_widget_destroy(GTK_WIDGET(dialog));
}

void add_filters(GtkFileChooser* chooser, const nlohmann::json& filters) {
  if (!filters.is_array()) return;
  for (const auto& filter : filters) {
    if (!filter.is_object() || !filter.contains("extensions") || !filter["extensions"].is_array()) continue;
    GtkFileFilter* gtk_filter = gtk_file_filter_new();  // floating; the chooser sinks it
    gtk_file_filter_set_name(gtk_filter, text_arg(filter, "name").c_str());
    for (const auto& extension : filter["extensions"]) {
      if (extension.is_string()) gtk_file_filter_add_pattern(gtk_filter, filter_pattern(extension.get<std::string>()).c_str());
    }
    gtk_file_chooser_add_filter(chooser, gtk_filter);
  }
}

void save(platform::App& app, const platform::CommandCall& call, platform::Responder respond) {
  const std::string title = text_arg(call.args, "title", "Save");
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(title.c_str(), parent_of(app, call),
                                                             GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  if (const std::string path = text_arg(call.args, "defaultPath"); !path.empty()) {
    const std::filesystem::path given(path);
    if (given.has_parent_path() && given.is_absolute()) {
      gtk_file_chooser_set_current_folder(chooser, given.parent_path().c_str());
    }
    gtk_file_chooser_set_current_name(chooser, given.filename().c_str());
  }
  add_filters(chooser, call.args.value("filters", nlohmann::json()));
  const auto shared = app.state().try_get<fs::SharedFsScope>();
  connect_response(dialog, G_CALLBACK(on_save_response), {std::move(respond), shared ? shared->scope : nullptr});
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

GtkWidget* message_dialog(platform::App& app, const platform::CommandCall& call, GtkButtonsType buttons) {
  GtkWidget* dialog = gtk_message_dialog_new(parent_of(app, call), GTK_DIALOG_MODAL,
                                             message_type(text_arg(call.args, "kind", "info")), buttons, "%s",
                                             text_arg(call.args, "message").c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), text_arg(call.args, "title", "Reelmark").c_str());
  return dialog;
}

void ask(platform::App& app, const platform::CommandCall& call, platform::Responder respond) {
  GtkWidget* dialog = message_dialog(app, call, GTK_BUTTONS_NONE);
  gtk_dialog_add_buttons(GTK_DIALOG(dialog), text_arg(call.args, "noLabel", "No").c_str(), GTK_RESPONSE_NO,
                         text_arg(call.args, "yesLabel", "Yes").c_str(), GTK_RESPONSE_YES, nullptr);
  connect_response(dialog, G_CALLBACK(on_message_response), {std::move(respond), nullptr});
  gtk_widget_show(dialog);
}

void message(platform::App& app, const platform::CommandCall& call, platform::Responder respond) {
  GtkWidget* dialog = message_dialog(app, call, GTK_BUTTONS_OK);
  // Any way of closing it answers the same.
  connect_response(dialog, G_CALLBACK(+[](GtkDialog* closed, gint, gpointer data) {
                     static_cast<Pending*>(data)->respond(nlohmann::json());
                     gtk_widget_destroy(GTK_WIDGET(closed));
                   }),
                   {std::move(respond), nullptr});
  gtk_widget_show(dialog);
}

}  // namespace

std::expected<void, std::string> DialogPlugin::init(platform::App& app) {
  app.commands().add_async("plugin:dialog|save", save);
  app.commands().add_async("plugin:dialog|ask", ask);
  app.commands().add_async("plugin:dialog|message", message);
  return {};
}

}  // namespace reelmark::shell::plugins::dialog
