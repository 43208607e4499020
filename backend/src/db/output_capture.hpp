#pragma once
// A child's stdout and stderr carried into a log file by a thread of this server: the child writes
// into a pipe, the reader thread appends what arrives. The reader thread alone touches the log
// from construction until finish() returns.
#include <thread>

#include "files/fd.hpp"
#include "files/rotating_log.hpp"

namespace reelmark::backend::db {

class OutputCapture {
 public:
  // Starts the reader; throws when the pipe cannot be made.
  explicit OutputCapture(files::RotatingLog& log);
  ~OutputCapture();
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

  // The pipe's write end, for Spawn::output_fd.
  [[nodiscard]] int child_end() const noexcept { return write_end_.get(); }
  // Drops this process's copy of the write end once the child holds it.
  void close_child_end() noexcept { write_end_.reset(); }
  // Called once the child has exited, when everything it wrote is in the pipe: appends that and
  // stops the reader. Later calls do nothing.
  void finish();

 private:
  void read_until_stopped();

  files::RotatingLog& log_;
  files::Fd read_end_;
  files::Fd write_end_;
  files::Fd stop_;  // an eventfd finish() signals
  std::thread reader_;
};

}  // namespace reelmark::backend::db
