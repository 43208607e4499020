/*
 * Formats each log message into one finished line and appends it to the rotating file; when the
 * append fails, the line goes to standard error together with the reason.
 */
#include "plugins/log/file_sink.hpp"

#include <cstdio>
#include <utility>

#include <fmt/core.h>

#include "plugins/log/line_format.hpp"

namespace reelmark::shell::log {

RotatingFileSink::RotatingFileSink(RotatingFile file) : file_(std::move(file)) {
  formatter_ = make_line_formatter();
}

void RotatingFileSink::sink_it_(const spdlog::details::log_msg& msg) {
  spdlog::memory_buf_t line;
  formatter_->format(msg, line);
  std::string_view bytes(line.data(), line.size());
  if (auto written = file_.write(bytes); !written) {
    // The line is lost in the file; standard error keeps it with the reason.
    if (bytes.ends_with('\n')) {
      // The report ends with its own newline, so the line's is dropped to avoid a blank line.
      bytes.remove_suffix(1);
    }
    report_to_stderr(fmt::format("{}; line not written: {}", written.error(), bytes));
  }
}

void report_to_stderr(std::string_view problem) { fmt::print(stderr, "reelmark log: {}\n", problem); }

}  // namespace reelmark::shell::log
