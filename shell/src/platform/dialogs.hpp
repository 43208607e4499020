#pragma once
// Native dialogs modal to a window: a save-file chooser, a message and a yes/no question. Each is
// shown without blocking the main loop and answers through its callback exactly once, when the
// user closes it.
//
// Threads: main thread only. A `Dialogs` owns the dialogs it has open; destroying it closes them
// without answering.

#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace reelmark::shell::platform {

class Window;

struct FileFilter {
  std::string name;
  std::vector<std::string> patterns;  // shell-style, "*.pdf"
};

struct SaveDialog {
  std::string title;
  std::optional<std::filesystem::path> folder;  // where the chooser opens
  std::string file_name;                        // the name it suggests; empty: none
  std::vector<FileFilter> filters;
};

enum class MessageKind { info, warning, error };

struct MessageDialog {
  std::string title;
  std::string message;
  MessageKind kind = MessageKind::info;
};

class Dialogs {
 public:
  Dialogs();
  ~Dialogs();
  Dialogs(const Dialogs&) = delete;
  Dialogs& operator=(const Dialogs&) = delete;

  // `parent` may be null (no window to be modal to). Asks before overwriting a file.
  void save(const Window* parent, const SaveDialog& dialog,
            std::function<void(std::optional<std::filesystem::path> picked)> done);
  // One "OK" button; any way of closing it answers.
  void message(const Window* parent, const MessageDialog& dialog, std::function<void()> closed);
  // Buttons `no_label` and `yes_label`; anything but "yes" answers false.
  void ask(const Window* parent, const MessageDialog& dialog, const std::string& yes_label,
           const std::string& no_label, std::function<void(bool yes)> answered);

  struct Open;

 private:
  std::list<std::unique_ptr<Open>> open_;
};

}  // namespace reelmark::shell::platform
