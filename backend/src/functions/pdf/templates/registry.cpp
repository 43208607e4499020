/*
 * Maps a template type, the string a request names, to the function that builds its document.
 * standard_templates fills a registry and returns it by value; callers then look types up with
 * find.
 */
#include "functions/pdf/templates/registry.hpp"

#include <stdexcept>

#include "functions/pdf/templates/boards_template.hpp"
#include "functions/pdf/templates/bundle_cover.hpp"
#include "functions/pdf/templates/callsheet_sections_template.hpp"
#include "functions/pdf/templates/callsheet_template.hpp"
#include "functions/pdf/templates/camera_report_template.hpp"
#include "functions/pdf/templates/document_template.hpp"
#include "functions/pdf/templates/gear_template.hpp"
#include "functions/pdf/templates/people_template.hpp"
#include "functions/pdf/templates/schedule_template.hpp"
#include "functions/pdf/templates/script_template.hpp"
#include "functions/pdf/templates/shotlist_template.hpp"

namespace reelmark::backend::functions::pdf {

void TemplateRegistry::add(std::string type, Template build) {
  // emplace leaves an existing entry untouched and reports false. The type is copied rather than
  // moved because the message below still needs it.
  if (!templates_.emplace(type, std::move(build)).second) {
    throw std::logic_error("PDF template " + type + " is registered twice");
  }
}

// Gives null for an unknown type, so callers must test it. The pointer refers into the map: later
// adds leave it valid, but it must not outlive the registry.
const Template* TemplateRegistry::find(std::string_view type) const {
  const auto it = templates_.find(type);
  return it == templates_.end() ? nullptr : &it->second;
}

TemplateRegistry standard_templates() {
  TemplateRegistry registry;
  registry.add("blocknote-document", rich_document);
  registry.add("bundle-cover", bundle_cover_document);
  // "callsheet" builds the sections document; callsheet_document is registered as
  // "visual-callsheet".
  registry.add("callsheet", callsheet_sections_document);
  registry.add("camera-report", camera_report_document);
  registry.add("document-boards", boards_document);
  registry.add("gearlist", gear_document);
  registry.add("peoplelist", people_document);
  registry.add("schedule", schedule_document);
  registry.add("script", script_document);
  registry.add("shotlist", shotlist_document);
  registry.add("storyboard", storyboard_document);
  registry.add("visual-callsheet", callsheet_document);
  return registry;
}

}  // namespace reelmark::backend::functions::pdf
