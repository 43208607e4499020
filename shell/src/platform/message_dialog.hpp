#pragma once
// A modal error message in a native dialog. Main thread only.

#include <string>

namespace reelmark::shell::platform {

// Shows the dialog and returns once the user has closed it. With `wait` false the dialog is not
// shown at all (automation and tests, where nobody can close it).
void show_error_dialog(const std::string& title, const std::string& text, const std::string& detail,
                       bool wait);

}  // namespace reelmark::shell::platform
