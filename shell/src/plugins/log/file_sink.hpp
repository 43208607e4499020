// spdlog sink over the rotating log file. spdlog's base sink holds the one lock under which a
// line is formatted, the file rotated and the bytes written.
#pragma once

#include <mutex>
#include <string_view>

#include <spdlog/sinks/base_sink.h>

#include "plugins/log/rotating_file.hpp"

namespace reelmark::shell::log {

class RotatingFileSink final : public spdlog::sinks::base_sink<std::mutex> {
 public:
  explicit RotatingFileSink(RotatingFile file);

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override;
  void flush_() override {}  // lines are written straight to the descriptor, nothing is buffered

 private:
  RotatingFile file_;
};

// Where problems of the log file itself go: standard error, the only place left.
void report_to_stderr(std::string_view problem);

}  // namespace reelmark::shell::log
