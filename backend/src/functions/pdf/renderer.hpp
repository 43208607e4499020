#pragma once
// Prints HTML to PDF in one long-running headless browser. The browser starts with the first
// render and stays up between renders; one that has exited or crashed is started again on the
// next render (a render it took down with it is retried once in the new browser), and one that
// stops answering after a render timed out is stopped so that the next render starts afresh. At most
// max_concurrent renders run at once, each as its own page; a render that cannot finish by
// its deadline (waiting for a free slot included) fails with timed_out.
//
// Threads: render() is called from any thread, several at once.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>

#include "functions/pdf/devtools.hpp"

namespace reelmark::backend::functions::pdf {

struct RendererSettings {
  std::filesystem::path executable = "/usr/lib/chromium/chromium";
  int max_concurrent = 2;
  std::chrono::milliseconds timeout{30'000};
};

// Inches throughout, as the print dialog measures paper.
struct Margins {
  double top = 0, right = 0, bottom = 0, left = 0;
};

struct PrintSetup {
  double paper_width = 8.5;
  double paper_height = 11;
  bool landscape = false;
  Margins margins;
  // Printed in the top and bottom margins of every page when not empty; the browser fills
  // elements of class pageNumber and totalPages.
  std::string header_html;
  std::string footer_html;
};

struct RenderError {
  enum class Kind { timed_out, failed };
  Kind kind;
  std::string message;
};

class Renderer {
 public:
  explicit Renderer(RendererSettings settings);
  ~Renderer();

  // The PDF's bytes.
  [[nodiscard]] std::expected<std::string, RenderError> render(const std::string& html,
                                                               const PrintSetup& setup);

  // The running browser's process id (0 when none runs) and the requests its pages were refused.
  [[nodiscard]] pid_t browser_pid();
  [[nodiscard]] std::uint64_t refused_requests();

 private:
  std::expected<std::shared_ptr<DevTools>, std::string> browser();
  void stop_if_stuck(DevTools& browser);
  std::expected<std::string, CallError> print(DevTools& browser, const std::string& html,
                                              const PrintSetup& setup, Clock::time_point deadline);

  RendererSettings settings_;
  std::counting_semaphore<> slots_;
  std::mutex browser_mutex_;
  std::shared_ptr<DevTools> browser_;
};

}  // namespace reelmark::backend::functions::pdf
