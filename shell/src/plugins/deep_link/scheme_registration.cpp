/*
 * Makes this program the current user's handler for its URL schemes. The first step gathers the
 * executable's path, the entry's id and the target folder into a plain value; the second writes
 * the desktop entry from it and then sets it as default for each scheme's MIME type. The file must
 * exist before the defaults are set, because GIO loads the entry from it.
 */
#include "plugins/deep_link/scheme_registration.hpp"

#include <gio/gdesktopappinfo.h>

#include <cerrno>
#include <memory>

#include "platform/gobject_ptr.hpp"

namespace reelmark::shell::plugins::deep_link {
namespace {

struct ObjectUnref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

// Takes ownership of the error and frees it on return; the message is copied into the result
// first. A null error gives a generic text.
std::string take_message(GError* raw) {
  const platform::GErrorPtr error(raw);
  return error ? error->message : "unknown error";
}

}  // namespace

std::expected<SchemeRegistration, std::string> this_program_registration(std::string_view app_identifier,
                                                                         std::string name,
                                                                         std::vector<std::string> schemes) {
  GError* error = nullptr;
  // The link names the running executable itself, whereas the first command-line argument may be
  // relative or chosen by the caller.
  const platform::GCharPtr program(g_file_read_link("/proc/self/exe", &error));
  if (!program) return std::unexpected("the program's own path is unknown: " + take_message(error));
  return SchemeRegistration{
      .desktop_id = std::string(app_identifier) + ".desktop",
      .applications_dir = std::filesystem::path(g_get_user_data_dir()) / "applications",
      .entry = {.name = std::move(name), .program = program.get(), .schemes = std::move(schemes)},
  };
}

std::expected<void, std::string> register_url_schemes(const SchemeRegistration& registration) {
  // The text is built before the disk is touched, so an invalid scheme leaves folders and any
  // earlier entry unchanged.
  const auto text = desktop_entry_text(registration.entry);
  if (!text) return std::unexpected(text.error());

  const std::filesystem::path& dir = registration.applications_dir;
  // An existing folder counts as success, so repeated registration passes through here.
  if (g_mkdir_with_parents(dir.c_str(), 0755) != 0) {
    return std::unexpected("cannot create " + dir.string() + ": " + g_strerror(errno));
  }
  const std::filesystem::path file = dir / registration.desktop_id;
  GError* error = nullptr;
  // A temporary file renamed over the old entry: a crash leaves the old or the new one.
  if (!g_file_set_contents_full(file.c_str(), text->data(), static_cast<gssize>(text->size()),
                                G_FILE_SET_CONTENTS_CONSISTENT, 0644, &error)) {
    return std::unexpected("cannot write " + file.string() + ": " + take_message(error));
  }

  // Found in the applications folder, the entry's id is its file name.
  const std::unique_ptr<GDesktopAppInfo, ObjectUnref> info(
      g_desktop_app_info_new_from_filename(file.c_str()));
  if (!info) return std::unexpected(file.string() + " is not a usable desktop entry");
  for (const auto& scheme : registration.entry.schemes) {
    const std::string type = scheme_mime_type(scheme);
    // Stops at the first failure without undoing anything: the file and the defaults already set
    // for earlier schemes remain.
    if (!g_app_info_set_as_default_for_type(G_APP_INFO(info.get()), type.c_str(), &error)) {
      return std::unexpected("cannot make " + registration.desktop_id + " the handler of " + type + ": " +
                             take_message(error));
    }
  }
  return {};
}

}  // namespace reelmark::shell::plugins::deep_link
