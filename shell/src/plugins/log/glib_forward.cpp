/*
 * Takes GLib's structured log records through a process-wide writer, reduces each to a level, a
 * target and a message, and passes it to the shell's log. The target comes from the record's
 * domain, so the module levels of the filter apply to library output as well.
 */
#include "plugins/log/glib_forward.hpp"

#include <glib.h>

#include <cstring>
#include <mutex>

#include "plugins/log/log.hpp"

namespace reelmark::shell::log {
namespace {

Level glib_level(GLogLevelFlags flags) {
  // The flags are a bit mask that can carry extra bits such as the fatal flag, hence bit tests
  // from most to least severe instead of a comparison.
  if (flags & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL)) {
    return Level::Error;
  }
  if (flags & G_LOG_LEVEL_WARNING) {
    return Level::Warn;
  }
  if (flags & (G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO)) {
    return Level::Info;
  }
  return Level::Debug;
}

std::string_view field_text(const GLogField& field) {
  const auto* text = static_cast<const char*>(field.value);
  if (text == nullptr) {
    return {};
  }
  // GLib marks a NUL-terminated value with a negative length; otherwise exactly that many bytes
  // count.
  return field.length < 0 ? std::string_view(text)
                          : std::string_view(text, static_cast<std::size_t>(field.length));
}

GLogWriterOutput write_glib_line(GLogLevelFlags flags, const GLogField* fields, gsize count, gpointer) {
  std::string_view domain;
  std::string_view message;
  for (gsize i = 0; i < count; ++i) {
    if (std::strcmp(fields[i].key, "GLIB_DOMAIN") == 0) {
      domain = field_text(fields[i]);
    } else if (std::strcmp(fields[i].key, "MESSAGE") == 0) {
      message = field_text(fields[i]);
    }
  }
  const Level level = glib_level(flags);
  const std::string target = glib_domain_target(domain);
  if (enabled(level, target)) {
    write(level, target, message);
  }
  // A line the filter drops counts as handled too.
  return G_LOG_WRITER_HANDLED;
}

}  // namespace

std::string glib_domain_target(std::string_view domain) {
  if (domain == "Gtk") {
    return std::string(kWindowingTarget);
  }
  // A prefix match: "GdkPixbuf" also becomes "gtk::gdk", which a "gtk" module entry covers.
  if (domain.starts_with("Gdk")) {
    return std::string(kWindowingTarget) + "::gdk";
  }
  if (domain.starts_with("WebKit")) {
    return std::string(kWebViewTarget);
  }
  if (domain == "libsoup") {
    return std::string(kHttpClientTarget);
  }
  if (domain.empty() || domain.starts_with("GLib")) {
    return "glib";
  }
  return std::string(domain);
}

void forward_glib_log() {
  // GLib allows one writer per process.
  static std::once_flag installed;
  std::call_once(installed, [] { g_log_set_writer_func(write_glib_line, nullptr, nullptr); });
}

}  // namespace reelmark::shell::log
