/*
 * Builds the JSON for a script export that fills a wanted number of pages, using the layout code
 * itself as the measure. Whole scenes are appended until the layout reaches the count, then single
 * elements come off the end while it is still over. What remains is copied into the request's
 * lines, beside fixed options and dates, so the same page count gives the same request.
 */
#include "fixture.hpp"

#include <string>
#include <vector>

#include "functions/pdf/templates/script_layout.hpp"

namespace reelmark::bench::pdf {
namespace {

using backend::functions::pdf::lay_out_script;
using backend::functions::pdf::ScriptElement;

void add_scene(std::vector<ScriptElement>& elements, int number) {
  elements.push_back({"scene-heading", "INT. FERRY DECK - NIGHT"});
  elements.push_back({"action", "Rain hammers the deck. Scene " + std::to_string(number) +
                                    ": MARA grips the rail while the harbour lights slide away behind the "
                                    "stern, one by one, until only the lighthouse is left."});
  // MARA speaks at i = 0 and 2 and JONAS at 1 and 3, with the parenthetical only in JONAS's first
  // speech, so each scene adds 12 elements.
  for (int i = 0; i < 4; ++i) {
    elements.push_back({"character", i % 2 == 0 ? "MARA" : "JONAS (O.S.)"});
    if (i == 1) elements.push_back({"parenthetical", "(shouting over the wind)"});
    elements.push_back({"dialogue",
                        "We said we would not look back. We said it twice, on the pier and "
                        "again in the car, and you are looking back right now."});
  }
  elements.push_back({"transition", "CUT TO:"});
}

}  // namespace

nlohmann::json script_of_pages(int pages) {
  std::vector<ScriptElement> elements;
  // The whole script is laid out again before each scene, because the page count depends on where
  // the layout breaks the lines.
  for (int scene = 1; static_cast<int>(lay_out_script(elements, {}).size()) < pages; ++scene) {
    add_scene(elements, scene);
  }
  while (static_cast<int>(lay_out_script(elements, {}).size()) > pages) elements.pop_back();
  nlohmann::json lines = nlohmann::json::array();
  for (const auto& element : elements)
    lines.push_back({{"type", element.type}, {"content", element.content}});
  return {
      {"project", {{"name", "Night Ferry"}}},
      {"lines", lines},
      {"pdfOptions", {{"titlePage", false}, {"sceneNumbers", true}, {"font", "Courier"}, {"watermark", ""}}},
      {"titlePage", nullptr},
      {"exportDate", "2026-12-17"},
      {"exportedBy", "Bench"}};
}

}  // namespace reelmark::bench::pdf
