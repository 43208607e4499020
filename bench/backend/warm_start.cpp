// A warm start: `reelmark-backend serve` on a data directory it has served before (the cluster
// exists, every migration is applied) until its first answer through the table API, beside the
// same cluster's PostgreSQL alone started the way the backend starts it until it accepts
// connections. With --baseline, another build (the one before a change) starts alike on a data
// directory of its own; the roads take turns. Prints the median and slowest start per road and
// the ratios of the medians to PostgreSQL's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "backend_process.hpp"
#include "db/cluster.hpp"
#include "http_client.hpp"

namespace {

using namespace reelmark;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point begun) {
  return std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
}

// From starting the binary to the first answer of a table read; exits when that read fails.
double backend_start(const std::string& binary, const fs::path& data_dir) {
  const auto begun = Clock::now();
  const bench::BackendProcess backend(binary, {}, data_dir);
  bench::HttpClient client(backend.port());
  const auto status =
      client.send("GET", "/rest/v1/projects?select=id&limit=1",
                  {{"apikey", backend.service_key()}, {"Authorization", "Bearer " + backend.service_key()}});
  const auto elapsed = milliseconds_since(begun);
  if (status != 200) {
    std::fprintf(stderr, "%s answered the first read with %d\n", binary.c_str(), status);
    std::exit(1);
  }
  return elapsed;
}

double postgres_start(const fs::path& data_dir) {
  const auto begun = Clock::now();
  const backend::db::Cluster cluster({.data_dir = data_dir});
  return milliseconds_since(begun);
}

struct Road {
  std::string name;
  std::function<double()> start;
  std::vector<double> times;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Warm start of the backend against its cluster's PostgreSQL"};
  int starts = 10;
  std::string binary = REELMARK_BACKEND_BINARY;
  std::string baseline_binary;
  app.add_option("--starts", starts, "Starts per road")->capture_default_str();
  app.add_option("--backend", binary, "reelmark-backend binary")->capture_default_str();
  app.add_option("--baseline", baseline_binary, "Another reelmark-backend build to compare with");
  CLI11_PARSE(app, argc, argv);

  // Each build starts on a data directory of its own, so one build's start-up leaves nothing
  // (schema changes, a kept schema) that the other's next start reads. The first start creates
  // the cluster and applies the migrations; it is not timed.
  std::vector<fs::path> data_dirs;
  const auto served_data_dir = [&](const std::string& server) {
    std::string dir = (fs::temp_directory_path() / "reelmark-bench-warm-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr) {
      std::fprintf(stderr, "cannot create a temporary directory\n");
      std::exit(1);
    }
    data_dirs.emplace_back(dir);
    (void)backend_start(server, data_dirs.back());
    return data_dirs.back();
  };
  const fs::path data_dir = served_data_dir(binary);

  std::vector<Road> roads;
  roads.push_back({"PostgreSQL alone", [&] { return postgres_start(data_dir); }, {}});
  roads.push_back({"this build", [&] { return backend_start(binary, data_dir); }, {}});
  if (!baseline_binary.empty()) {
    const fs::path baseline_dir = served_data_dir(baseline_binary);
    roads.push_back(
        {"baseline build", [&, baseline_dir] { return backend_start(baseline_binary, baseline_dir); }, {}});
  }
  // Each round runs every road, starting one road further on, so none always follows another.
  for (int round = 0; round < starts; ++round) {
    for (std::size_t n = 0; n < roads.size(); ++n) {
      auto& road = roads[(n + static_cast<std::size_t>(round)) % roads.size()];
      road.times.push_back(road.start());
    }
  }
  std::error_code ignored;
  for (const auto& dir : data_dirs) fs::remove_all(dir, ignored);

  const auto median = [](std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  };
  const double postgres = median(roads.front().times);
  std::printf(
      "%d warm starts per road\n\n| road | median ms | slowest ms | median / PostgreSQL "
      "|\n|---|---|---|---|\n",
      starts);
  for (const auto& road : roads) {
    std::printf("| %s | %.1f | %.1f | %.2f |\n", road.name.c_str(), median(road.times),
                *std::max_element(road.times.begin(), road.times.end()), median(road.times) / postgres);
  }
  return 0;
}
