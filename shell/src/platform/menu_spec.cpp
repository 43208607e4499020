/*
 * Maps predefined actions to fixed labels. The returned views refer to string literals, so they
 * stay valid for the whole run.
 */
#include "platform/menu_spec.hpp"

namespace reelmark::shell::platform {

std::string_view predefined_label(PredefinedAction action) {
  switch (action) {
    case PredefinedAction::Quit:
      return "&Exit";
    case PredefinedAction::Undo:
      return "Undo";
    case PredefinedAction::Redo:
      return "Redo";
    case PredefinedAction::Cut:
      return "Cu&t";
    case PredefinedAction::Copy:
      return "&Copy";
    case PredefinedAction::Paste:
      return "&Paste";
    case PredefinedAction::SelectAll:
      return "Select &All";
    case PredefinedAction::Minimize:
      return "&Minimize";
    case PredefinedAction::Maximize:
      return "Ma&ximize";
    case PredefinedAction::About:
      return "&About";
  }
  // Reached only by a value that is no enumerator, such as one made by a cast.
  return "";
}

}  // namespace reelmark::shell::platform
