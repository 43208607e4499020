/*
 * Carries out the page's file commands on disk. Each command first has the scope admit its path,
 * then opens the parent folder and works on the last name relative to that descriptor, so the
 * folder can't be swapped between the steps. The two write commands differ only in how they decode
 * `data`; both end in write_bytes and so in an atomic replacement. Failures come back as text for
 * the page, and success without a result is a JSON null.
 */
#include "plugins/fs/commands.hpp"

#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "plugins/fs/atomic_write.hpp"
#include "plugins/fs/open_folder.hpp"
#include "plugins/log/unique_fd.hpp"

namespace reelmark::shell::plugins::fs {
namespace {

namespace stdfs = std::filesystem;

// Gives the path as the scope resolved it; commands must use this result, not the text in the
// arguments.
std::expected<stdfs::path, std::string> admitted_path(const FsScope& scope, const nlohmann::json& args) {
  const auto found = args.find("path");
  if (found == args.end() || !found->is_string()) return std::unexpected("missing text argument `path`");
  return scope.admit(found->get_ref<const std::string&>());
}

std::expected<std::string, std::string> byte_argument(const nlohmann::json& data) {
  std::string bytes;
  const auto add = [&bytes](const nlohmann::json& value) {
    // Read as 64 bits before narrowing, so 256 is refused instead of becoming 0. Fractions such as
    // 1.5 fail the integer test.
    if (!value.is_number_integer() || value.get<std::int64_t>() < 0 || value.get<std::int64_t>() > 255) {
      return false;
    }
    bytes.push_back(static_cast<char>(value.get<std::uint8_t>()));
    return true;
  };
  if (data.is_array()) {
    for (const auto& value : data) {
      if (!add(value)) return std::unexpected("`data` must hold bytes (whole numbers 0 to 255)");
    }
    return bytes;
  }
  // A typed array sent through JSON.stringify arrives as {"0": b0, "1": b1, ...}.
  if (data.is_object()) {
    // Looked up by index because the object's keys are ordered as text, with "10" before "2". A
    // gap is an error: {"0": 7, "2": 9} has size 2 and fails at "1".
    for (std::size_t i = 0; i < data.size(); ++i) {
      const auto value = data.find(std::to_string(i));
      if (value == data.end() || !add(*value)) {
        return std::unexpected("`data` must hold bytes (whole numbers 0 to 255)");
      }
    }
    return bytes;
  }
  return std::unexpected("missing byte argument `data`");
}

// The name of an admitted path inside its folder; "/" is "." inside itself.
std::string name_in_folder(const stdfs::path& path) {
  return path.has_filename() ? path.filename().string() : ".";
}

// Both error branches can report the same wording, so the page sees one message whether the folder
// or the temporary file was the obstacle.
FsResult write_bytes(const stdfs::path& path, std::string_view bytes) {
  const auto folder = open_folder(path.parent_path());
  if (!folder) {
    return std::unexpected("cannot create a temporary file beside " + path.string() + ": " +
                           std::strerror(folder.error()));
  }
  if (auto written = write_atomically(folder->get(), path, bytes); !written)
    return std::unexpected(written.error());
  return nullptr;
}

// Reads what `fd` holds from its current offset to the end.
std::expected<std::string, int> read_all(int fd) {
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // Zero marks the end of the file; a short read just leads to another round, so the size
    // needn't be known beforehand.
    if (n == 0) return text;
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(errno);
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

FsResult write_file(const FsScope& scope, const nlohmann::json& args) {
  auto path = admitted_path(scope, args);
  if (!path) return std::unexpected(path.error());
  const auto data = args.find("data");
  // Missing `data` becomes a JSON null, which byte_argument refuses as neither array nor object.
  // An empty array is valid and writes an empty file.
  auto bytes = byte_argument(data == args.end() ? nlohmann::json() : *data);
  if (!bytes) return std::unexpected(bytes.error());
  return write_bytes(*path, *bytes);
}

FsResult write_text_file(const FsScope& scope, const nlohmann::json& args) {
  auto path = admitted_path(scope, args);
  if (!path) return std::unexpected(path.error());
  const auto data = args.find("data");
  if (data == args.end() || !data->is_string()) return std::unexpected("missing text argument `data`");
  // The string's bytes go out unchanged: no byte order mark, line-ending conversion or final
  // newline is added.
  return write_bytes(*path, data->get_ref<const std::string&>());
}

FsResult make_dir(const FsScope& scope, const nlohmann::json& args) {
  auto path = admitted_path(scope, args);
  if (!path) return std::unexpected(path.error());
  const nlohmann::json options = args.value("options", nlohmann::json::object());
  const bool recursive = options.is_object() && options.value("recursive", false);
  int error = 0;
  if (recursive) {
    // The recursive form leaves opening and creating the parents to make_folders; the plain form
    // below needs the parent to exist already.
    if (auto made = make_folders(*path); !made) error = made.error();
  } else if (auto folder = open_folder(path->parent_path()); !folder) {
    // Both branches leave an errno value in `error`, so one message below serves them; 0 means the
    // folder was made.
    error = folder.error();
  } else if (::mkdirat(folder->get(), name_in_folder(*path).c_str(), 0777) != 0) {
    // A name that already exists ends here with EEXIST, so the plain form isn't idempotent. The
    // 0777 above is reduced by the process umask.
    error = errno;
  }
  if (error != 0)
    return std::unexpected("cannot create the folder " + path->string() + ": " + std::strerror(error));
  return nullptr;
}

FsResult exists(const FsScope& scope, const nlohmann::json& args) {
  auto path = admitted_path(scope, args);
  if (!path) return std::unexpected(path.error());
  const auto folder = open_folder(path->parent_path());
  struct stat info {};
  // Any failure to reach the folder or the name answers false, including a missing parent or lack
  // of permission; a path the scope refuses is an error instead. A link as the last name counts by
  // itself, whether or not its target exists.
  return folder && ::fstatat(folder->get(), name_in_folder(*path).c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

FsResult read_text_file(const FsScope& scope, const nlohmann::json& args) {
  auto path = admitted_path(scope, args);
  if (!path) return std::unexpected(path.error());
  const auto folder = open_folder(path->parent_path());
  // A parent that can't be opened becomes descriptor -1, so it shares the error below with a file
  // that can't be opened.
  const log::UniqueFd fd(
      folder ? ::openat(folder->get(), name_in_folder(*path).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC)
             : -1);
  if (!fd) return std::unexpected("cannot open " + path->string() + " for reading");
  struct stat info {};
  // Opening a folder read-only succeeds and only the later read would fail, so it is caught here
  // with a clearer message.
  if (::fstat(fd.get(), &info) == 0 && S_ISDIR(info.st_mode)) {
    return std::unexpected(path->string() + " is a folder, not a file");
  }
  auto text = read_all(fd.get());
  if (!text) return std::unexpected("cannot read " + path->string());
  // The text travels to the page as a JSON string, which has to be valid UTF-8. Given an explicit
  // length, GLib also refuses NUL bytes, so many binary files stop here; an empty file passes and
  // answers "".
  if (!g_utf8_validate(text->data(), static_cast<gssize>(text->size()), nullptr)) {
    return std::unexpected("the file " + path->string() + " is not UTF-8 text");
  }
  return *std::move(text);
}

}  // namespace reelmark::shell::plugins::fs
