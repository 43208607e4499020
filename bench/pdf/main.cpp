// PDFs per second for a 10-page script through the renderer that generate-pdf keeps (a warm
// browser, one page per render, up to --concurrency renders at once), its cold start (a new
// renderer's first PDF: browser start and first print), and the same documents printed by a
// fresh browser process per PDF (Chromium's own --print-to-pdf), side by side; then the same
// script through a running backend's generate-pdf beside the kept renderer alone.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "fixture.hpp"
#include "functions/pdf/bundled_fonts.hpp"
#include "functions/pdf/page_count.hpp"
#include "functions/pdf/renderer.hpp"
#include "functions/pdf/templates/script_template.hpp"
#include "service_road.hpp"

namespace pdf = reelmark::backend::functions::pdf;
using Clock = std::chrono::steady_clock;

namespace {

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Prints documents with the kept browser from `threads` threads; PDFs per second.
double warm_rate(pdf::Renderer& renderer, const pdf::Document& document, int requests, int threads) {
  // The counter hands out tickets: next++ gives each thread a different number, so with 40
  // requests the tickets 0 to 39 are rendered and a thread stops at its first ticket of 40 or
  // more. The total stays the same however the threads share the work.
  std::atomic<int> next{0};
  std::atomic<int> failed{0};
  const auto start = Clock::now();
  std::vector<std::jthread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      while (next++ < requests) {
        if (!renderer.render(document.html, document.setup)) ++failed;
      }
    });
  }
  // Destroying a jthread joins it, so this line waits for the last render. Without it the failure
  // count and the clock below would be read while renders were still running.
  workers.clear();
  if (failed > 0) std::fprintf(stderr, "%d renders failed\n", failed.load());
  return requests / seconds_since(start);
}

// One fresh browser process per PDF, as a service that keeps no browser would print.
double fresh_rate(const std::filesystem::path& browser, const std::filesystem::path& html, int requests) {
  // All runs of the loop share one profile directory and one output file, so each later process
  // finds the profile that the first one left.
  const auto profile = std::filesystem::temp_directory_path() / "reelmark-bench-pdf-profile";
  const auto out = std::filesystem::temp_directory_path() / "reelmark-bench-pdf-fresh.pdf";
  const auto start = Clock::now();
  for (int i = 0; i < requests; ++i) {
    // The single quotes keep a path with blanks in one piece for the shell, and the redirection
    // keeps the browser's messages out of the report.
    const std::string command = fmt::format(
        "'{}' --headless --no-sandbox --disable-gpu --no-first-run --no-pdf-header-footer "
        "--user-data-dir='{}' --print-to-pdf='{}' 'file://{}' >/dev/null 2>&1",
        browser.string(), profile.string(), out.string(), html.string());
    // std::system returns only when the command has ended, so the browsers run strictly one after
    // another and the rate compares with the serial warm run.
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "a fresh browser failed\n");
  }
  // The rate is taken before the clean-up so that deleting the profile is not counted.
  const double rate = requests / seconds_since(start);
  std::filesystem::remove_all(profile);
  std::filesystem::remove(out);
  return rate;
}

}  // namespace

// Runs the phases in a fixed order: cold starts, the kept renderer alone, the fresh-browser
// baseline, then the service. All figures up to the baseline are printed before the service phase
// begins, so a failure there still leaves them on the screen. A failed layout, cold render or
// single warm render ends the program with 1.
int main(int argc, char** argv) {
  CLI::App app{"PDF rendering benchmark"};
  int pages = 10;
  int requests = 40;
  int fresh_requests = 10;
  int concurrency = 2;
  int cold_starts = 3;
  int service_requests = 20;
  // The default comes from the renderer's own settings, so without --browser the benchmark runs
  // the executable that they name.
  std::string browser = pdf::RendererSettings{}.executable.string();
  app.add_option("--pages", pages, "pages of the script");
  app.add_option("--requests", requests, "PDFs per warm run");
  app.add_option("--fresh-requests", fresh_requests, "PDFs of the fresh-browser baseline");
  app.add_option("--concurrency", concurrency, "renders at once (the service's limit)");
  app.add_option("--cold-starts", cold_starts, "new renderers timed for the cold start");
  app.add_option("--browser", browser, "the browser executable");
  app.add_option("--service-requests", service_requests, "generate-pdf requests (0: none)");
  CLI11_PARSE(app, argc, argv);

  const std::string fonts =
      pdf::inlined_font_faces(std::filesystem::path(REELMARK_FONTS_DIR) / "courier-prime");
  const auto data = reelmark::bench::pdf::script_of_pages(pages);
  // One document is built here and printed in the cold, warm and baseline runs, so building the
  // template is not part of their times.
  auto document = pdf::script_document({data, {8.5, 11}, false, "letter", fonts});
  if (!document) {
    std::fprintf(stderr, "the script could not be laid out: %s\n", document.error().c_str());
    return 1;
  }

  std::vector<double> cold;
  for (int i = 0; i < cold_starts; ++i) {
    // A new renderer is made in each turn and destroyed at its end, so no turn can reuse an
    // earlier one. The clock starts after the constructor and therefore covers the render call
    // alone.
    pdf::Renderer fresh({.executable = browser, .max_concurrent = concurrency});
    const auto start = Clock::now();
    auto printed = fresh.render(document->html, document->setup);
    // The time is stored before the result is examined, which keeps the page count below out of
    // the measurement.
    cold.push_back(seconds_since(start));
    if (!printed) {
      std::fprintf(stderr, "cold render failed: %s\n", printed.error().message.c_str());
      return 1;
    }
    // The count comes from the first PDF itself, so it can be compared with the --pages that was
    // asked for.
    if (i == 0) std::printf("pages printed: %d\n", pdf::page_count(*printed));
  }

  // This renderer lives until the end of main and is also the one set against the service. Its
  // first render is timed apart, so the cost of warming up does not enter the second render's time
  // or the rates that follow.
  pdf::Renderer renderer({.executable = browser, .max_concurrent = concurrency});
  const auto warm_start = Clock::now();
  if (!renderer.render(document->html, document->setup)) return 1;
  const double first = seconds_since(warm_start);
  const auto one_at_a_time = Clock::now();
  if (!renderer.render(document->html, document->setup)) return 1;
  const double warm_single = seconds_since(one_at_a_time);
  const double serial = warm_rate(renderer, *document, requests, 1);
  const double parallel = warm_rate(renderer, *document, requests, concurrency);

  const auto html_file = std::filesystem::temp_directory_path() / "reelmark-bench-pdf.html";
  // The unnamed stream is flushed and closed at the end of this statement, so the file is complete
  // before the first browser opens it.
  std::ofstream(html_file) << document->html;
  const double fresh = fresh_rate(browser, html_file, fresh_requests);
  std::filesystem::remove(html_file);

  // Sorting puts the minimum at the front and the maximum at the back. The median is the element
  // at size / 2: index 1 of 3 values, or index 2 of 4, the upper of the two middle ones.
  std::sort(cold.begin(), cold.end());
  std::printf("cold start (new browser, first PDF): median %.0f ms over %zu (min %.0f, max %.0f)\n",
              cold[cold.size() / 2] * 1000, cold.size(), cold.front() * 1000, cold.back() * 1000);
  std::printf("warm, one PDF: %.0f ms (this renderer's first: %.0f ms)\n", warm_single * 1000, first * 1000);
  std::printf("warm, one at a time: %.2f PDFs/s\n", serial);
  std::printf("warm, %d at a time: %.2f PDFs/s\n", concurrency, parallel);
  std::printf("baseline, a fresh browser per PDF: %.2f PDFs/s\n", fresh);
  std::printf("ratio warm (one at a time) / fresh: %.1fx; warm (%d at a time) / fresh: %.1fx\n",
              serial / fresh, concurrency, parallel / fresh);
  if (service_requests <= 0) return 0;

  try {
    const auto road =
        reelmark::bench::pdf::service_against_renderer(renderer, *document, data, service_requests);
    std::printf("generate-pdf, one at a time: median %.0f ms, %.2f PDFs/s\n", road.service_median_ms,
                road.service_per_second);
    std::printf("kept renderer alone, alternating with it: median %.0f ms, %.2f PDFs/s\n",
                road.renderer_median_ms, road.renderer_per_second);
    // Dividing 1000 by a rate gives the mean milliseconds per PDF: 2 PDFs/s from the service is
    // 500 ms and 2.5 PDFs/s from the renderer is 400 ms, so the service adds 100 ms by the means.
    std::printf(
        "the service adds: %.1f ms per PDF (median of each request less the render beside it), %.1f ms "
        "(means)\n",
        road.added_median_ms, 1000 / road.service_per_second - 1000 / road.renderer_per_second);
    std::printf(
        "the service outside its print: %.1f ms per PDF (median of each request less its own render)\n",
        road.outside_render_median_ms);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "the service road failed: %s\n", error.what());
    return 1;
  }
  return 0;
}
