/*
 * Builds a GTK message dialog, runs it in a nested main loop and destroys it afterwards.
 */
#include "platform/message_dialog.hpp"

#include <gtk/gtk.h>

namespace reelmark::shell::platform {

void show_error_dialog(const std::string& title, const std::string& text, const std::string& detail,
                       bool wait) {
  if (!wait) return;
  // Both texts are passed as arguments to "%s", so a percent sign in them is printed, not read as
  // a format.
  GtkWidget* dialog = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_CLOSE,
                                             "%s", text.c_str());
  if (!detail.empty()) {
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", detail.c_str());
  }
  gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace reelmark::shell::platform
