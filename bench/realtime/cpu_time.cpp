/*
 * Reads processor time from the kernel: for a process from its stat file under /proc, for a thread
 * from that thread's own CPU clock. Both throw when the figure cannot be had, so a caller never
 * takes a failure for zero.
 */
#include "cpu_time.hpp"

#include <unistd.h>

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

namespace reelmark::bench {

double process_cpu_seconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(file), {}};
  // The command name in parentheses may hold blanks: the fields are counted after its end.
  const auto after_name = stat.rfind(')');
  if (after_name == std::string::npos)
    throw std::runtime_error("no processor times for process " + std::to_string(pid));
  // The + 2 steps over the parenthesis and the blank after it, so the first field read is number
  // 3.
  std::istringstream fields(stat.substr(after_name + 2));
  std::string skipped;
  // Skips the 11 fields from 3 to 13, leaving 14 and 15, the user and system ticks, to be read
  // next.
  for (int field = 3; field < 14; ++field) fields >> skipped;  // state .. cmajflt
  long long user = 0;
  long long system = 0;
  if (!(fields >> user >> system))
    throw std::runtime_error("unreadable processor times of process " + std::to_string(pid));
  // Ticks are divided by the ticks per second: 250 at 100 per second is 2.5 s.
  return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double thread_cpu_seconds(pthread_t thread) {
  clockid_t clock{};
  timespec spent{};
  if (::pthread_getcpuclockid(thread, &clock) != 0 || ::clock_gettime(clock, &spent) != 0) {
    throw std::runtime_error("no processor time for a thread");
  }
  return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) / 1e9;
}

}  // namespace reelmark::bench
