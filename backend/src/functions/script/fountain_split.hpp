#pragma once
// Screenplay text into the rows of its parse: typed elements in order and the scenes they fall
// in. Lines are typed by the page's plain-text rules; a heading forced with a full stop is a
// heading, and an action paragraph or a speech over several lines is one element, as the script
// page counts its elements. Pure.
#include <optional>
#include <string>
#include <vector>

namespace reelmark::backend::functions::script {

// One element: "scene-heading", "action", "character", "dialogue", "parenthetical" or
// "transition". character is the speaker of a cue and of its speech; scene the position of the
// element's scene, none before the first heading.
struct SplitBlock {
  std::string type;
  std::string content;
  std::optional<std::string> character;
  std::optional<std::size_t> scene;
  bool operator==(const SplitBlock&) const = default;
};

// One scene: its heading without its scene number, its number (the leading or "#12A#" number as
// written, else its position among the headings, from 1) and the text of its elements. A heading
// element's text loses the number the same way.
struct SplitScene {
  std::string heading;
  std::string scene_number;
  std::string content;
  bool operator==(const SplitScene&) const = default;
};

struct SplitScript {
  std::vector<SplitScene> scenes;
  std::vector<SplitBlock> blocks;
};

[[nodiscard]] SplitScript split_fountain(const std::string& text);

}  // namespace reelmark::backend::functions::script
