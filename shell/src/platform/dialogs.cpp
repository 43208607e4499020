/*
 * Builds GTK dialogs and shows them without waiting. Each one goes through `keep`, which stores a
 * record in the list of open dialogs and connects the response signal; `on_response` later takes
 * that record out, runs its answer and lets it destroy the dialog. `keep` must come before
 * showing, so the handler is in place when the user can first respond. The callbacks given by the
 * caller are called without a null check, so they must not be empty.
 */
#include "platform/dialogs.hpp"

#include <gtk/gtk.h>

#include "platform/event_guard.hpp"
#include "platform/gobject_ptr.hpp"
#include "platform/window.hpp"

namespace reelmark::shell::platform {

// One dialog on screen: the reference that keeps it, its response handler and the answer. It is
// released (and the dialog destroyed) right after the answer.
struct Dialogs::Open {
  GObjectPtr<GObject> dialog;
  bool widget = false;  // a GtkWidget to destroy, not a native chooser
  SignalConnection response;
  std::function<void(gint response)> answer;
  std::list<std::unique_ptr<Open>>* owner = nullptr;
  // The record's own place in `owner`, so it can be erased without a search. List iterators stay
  // valid while other dialogs come and go.
  std::list<std::unique_ptr<Open>>::iterator self;

  ~Open() {
    // Disconnected first, so nothing during the teardown can call back into a record that is being
    // destroyed.
    response.disconnect();
    // GTK's window list holds its own reference to a top-level widget, so dropping ours would not
    // close it.
    if (widget && dialog) gtk_widget_destroy(GTK_WIDGET(dialog.get()));
  }
};

namespace {

using OpenList = std::list<std::unique_ptr<Dialogs::Open>>;

void on_response(GObject*, gint response, gpointer data) {
  // Keeps an exception from the answer from unwinding through GTK's C code.
  guard_event([&] {
    auto* open = static_cast<Dialogs::Open*>(data);
    // Released before the answer runs, so an answer that opens the next dialog finds a tidy list.
    const std::unique_ptr<Dialogs::Open> done = std::move(*open->self);
    open->owner->erase(open->self);
    done->answer(response);
  });
}

void keep(OpenList& list, GObjectPtr<GObject> dialog, bool widget, std::function<void(gint)> answer) {
  auto open = std::make_unique<Dialogs::Open>();
  open->dialog = std::move(dialog);
  open->widget = widget;
  open->answer = std::move(answer);
  open->owner = &list;
  Dialogs::Open* raw = open.get();
  // The iterator exists only after the insertion, which also empties `open`; from here on the
  // record is reached through `raw`, whose heap address does not change.
  raw->self = list.insert(list.end(), std::move(open));
  raw->response = SignalConnection(raw->dialog.get(), "response", G_CALLBACK(on_response), raw);
}

GtkWindow* gtk_parent(const Window* parent) { return parent != nullptr ? parent->gtk_window() : nullptr; }

GtkMessageType message_type(MessageKind kind) {
  switch (kind) {
    case MessageKind::warning:
      return GTK_MESSAGE_WARNING;
    case MessageKind::error:
      return GTK_MESSAGE_ERROR;
    case MessageKind::info:
      break;
  }
  // Also reached by a value outside the enumeration.
  return GTK_MESSAGE_INFO;
}

GObjectPtr<GObject> message_widget(const Window* parent, const MessageDialog& dialog,
                                   GtkButtonsType buttons) {
  // A new top-level window is owned by GTK's window list; the reference is ours until we destroy it.
  GtkWidget* widget = gtk_message_dialog_new(gtk_parent(parent), GTK_DIALOG_MODAL, message_type(dialog.kind),
                                             buttons, "%s", dialog.message.c_str());
  gtk_window_set_title(GTK_WINDOW(widget), dialog.title.c_str());
  return GObjectPtr<GObject>::ref(G_OBJECT(widget));
}

}  // namespace

Dialogs::Dialogs() = default;

// Defined here, where `Open` is complete, because destroying the list deletes its records.
Dialogs::~Dialogs() = default;

void Dialogs::save(const Window* parent, const SaveDialog& dialog,
                   std::function<void(std::optional<std::filesystem::path>)> done) {
  // A native chooser comes with a reference that belongs to the caller, so it is adopted, unlike
  // the message widgets. The two null labels leave GTK's default button texts.
  auto chooser_object = GObjectPtr<GObject>::adopt(G_OBJECT(gtk_file_chooser_native_new(
      dialog.title.c_str(), gtk_parent(parent), GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr)));
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(chooser_object.get());
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  if (dialog.folder) gtk_file_chooser_set_current_folder(chooser, dialog.folder->c_str());
  if (!dialog.file_name.empty()) gtk_file_chooser_set_current_name(chooser, dialog.file_name.c_str());
  for (const FileFilter& filter : dialog.filters) {
    GtkFileFilter* gtk_filter = gtk_file_filter_new();  // floating; the chooser sinks it
    gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
    for (const std::string& pattern : filter.patterns)
      gtk_file_filter_add_pattern(gtk_filter, pattern.c_str());
    gtk_file_chooser_add_filter(chooser, gtk_filter);
  }
  // Taken before the reference moves into the record; `native` and `chooser` point to the same
  // object, which the record keeps alive.
  GtkNativeDialog* native = GTK_NATIVE_DIALOG(chooser_object.get());
  // The raw `chooser` is enough here: the record owns both the dialog and this lambda and outlasts
  // the call.
  keep(open_, std::move(chooser_object), false, [chooser, done = std::move(done)](gint response) {
    std::optional<std::filesystem::path> picked;
    // Cancelling or closing leaves `picked` empty, as does a choice with no local file name.
    if (response == GTK_RESPONSE_ACCEPT) {
      if (g_autofree char* file = gtk_file_chooser_get_filename(chooser); file != nullptr) picked = file;
    }
    done(std::move(picked));
  });
  gtk_native_dialog_set_modal(native, TRUE);
  gtk_native_dialog_show(native);
}

void Dialogs::message(const Window* parent, const MessageDialog& dialog, std::function<void()> closed) {
  auto widget = message_widget(parent, dialog, GTK_BUTTONS_OK);
  GtkWidget* shown = GTK_WIDGET(widget.get());
  // The response code is ignored, since the OK button and closing the window mean the same here.
  keep(open_, std::move(widget), true, [closed = std::move(closed)](gint) { closed(); });
  gtk_widget_show(shown);
}

void Dialogs::ask(const Window* parent, const MessageDialog& dialog, const std::string& yes_label,
                  const std::string& no_label, std::function<void(bool)> answered) {
  auto widget = message_widget(parent, dialog, GTK_BUTTONS_NONE);
  GtkWidget* shown = GTK_WIDGET(widget.get());
  // Closing the window gives a response that is neither of these two, which the comparison below
  // turns into false.
  gtk_dialog_add_buttons(GTK_DIALOG(shown), no_label.c_str(), GTK_RESPONSE_NO, yes_label.c_str(),
                         GTK_RESPONSE_YES, nullptr);
  keep(open_, std::move(widget), true,
       [answered = std::move(answered)](gint response) { answered(response == GTK_RESPONSE_YES); });
  gtk_widget_show(shown);
}

}  // namespace reelmark::shell::platform
