#pragma once
// The same document through the whole service, a `generate-pdf` request to a running backend
// (request parsing, the caller's checks, the template, the print, the export history row), beside
// the bench's own kept renderer printing the finished HTML: what the service adds per PDF.
#include <nlohmann/json.hpp>

#include "functions/pdf/renderer.hpp"
#include "functions/pdf/templates/registry.hpp"

namespace reelmark::bench::pdf {

struct ServiceRoad {
  double service_median_ms = 0;
  double renderer_median_ms = 0;
  double service_per_second = 0;  // one at a time
  double renderer_per_second = 0;
  // Each request's time less the render that followed it, which shared its moment's load.
  double added_median_ms = 0;
  // Each request's time less the service's own print of it (its Server-Timing "render").
  double outside_render_median_ms = 0;
};

// Alternates one request and one render, `requests` of each, after one warm-up of each.
[[nodiscard]] ServiceRoad service_against_renderer(backend::functions::pdf::Renderer& renderer,
                                                   const backend::functions::pdf::Document& document,
                                                   const nlohmann::json& data, int requests);

}  // namespace reelmark::bench::pdf
