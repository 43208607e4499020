/*
 * Times a PDF request to a backend process against a direct render of the same document. It starts
 * the backend, seeds a user with a session in its database and signs a token that names both,
 * since the requests are sent as that user. Requests and renders then take turns in one thread,
 * and each pair is kept together so that differences can be taken pair by pair. Any failed step
 * throws, so a result is returned only when every request and render succeeded.
 */
#include "service_road.hpp"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend_process.hpp"
#include "db/pool.hpp"
#include "http_client.hpp"
#include "tokens/jwt.hpp"

namespace reelmark::bench::pdf {
namespace {

using Clock = std::chrono::steady_clock;

// These ids appear both in the seeded rows and in the token's sub and session_id claims, so they
// must stay the same in both places.
constexpr const char* user_id = "00000000-0000-4000-8000-0000000000e1";
constexpr const char* session_id = "00000000-0000-4000-8000-0000000000e2";

// The user goes in first because the profile and session rows carry its id. A profile that already
// exists for the id is left as it is.
void seed_user(const BackendProcess& backend) {
  backend::db::Pool pool({.conninfo = backend.conninfo(), .size = 1});
  for (const std::string& statement : {
           std::string("insert into auth.users (id, email, email_confirmed_at) values ('") + user_id +
               "', 'pdf-bench@example.com', now())",
           std::string("insert into public.profiles (id, display_name) values ('") + user_id +
               "', 'PDF Bench') on conflict (id) do nothing",
           std::string("insert into auth.sessions (id, user_id) values ('") + session_id + "', '" + user_id +
               "')",
       }) {
    // The callback can only answer true or false, so the database's message is carried out through
    // this variable. The check below throws if the call failed or a message was stored.
    std::string failed;
    auto done = pool.as_owner([&](backend::db::Connection& conn) {
      auto result = conn.exec(statement);
      if (!result) failed = result.error().message;
      return result.has_value();
    });
    if (!done || !failed.empty()) throw std::runtime_error("seeding failed: " + failed + "\n" + statement);
  }
}

double milliseconds_of(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes a copy, so the caller's values keep their order for later pairing. It needs at least one
// value, and for an even count it gives the upper of the two middle ones.
double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Divides by the sum of the single times, so the turns of the other side between them do not
// count: 400 ms and 600 ms give 2 * 1000 / 1000 = 2 per second.
double per_second(const std::vector<double>& ms) {
  return static_cast<double>(ms.size()) * 1000 / std::accumulate(ms.begin(), ms.end(), 0.0);
}

}  // namespace

ServiceRoad service_against_renderer(backend::functions::pdf::Renderer& renderer,
                                     const backend::functions::pdf::Document& document,
                                     const nlohmann::json& data, int requests) {
  const BackendProcess backend(REELMARK_BACKEND_BINARY);
  seed_user(backend);
  // The token is signed with the running backend's own secret and expires 3600 seconds from now,
  // which bounds how long the whole run may last.
  const auto token = backend::tokens::sign_jwt({{"sub", user_id},
                                                {"role", "authenticated"},
                                                {"aud", "authenticated"},
                                                {"session_id", session_id},
                                                {"exp", backend::tokens::unix_now() + 3600}},
                                               backend.secret());
  const std::vector<std::pair<std::string, std::string>> headers{{"apikey", backend.anon_key()},
                                                                 {"Authorization", "Bearer " + token},
                                                                 {"Content-Type", "application/json"},
                                                                 {"Accept", "application/pdf"}};
  const nlohmann::json request_body{
      {"templateType", "script"}, {"data", data}, {"orientation", "portrait"}, {"pageSize", "letter"}};
  // The body is serialised once, outside the timed part, so each request sends the same bytes.
  const auto body = request_body.dump();
  HttpClient client(backend.port());
  // Answers the milliseconds of the service's own print of the request.
  const auto request = [&] {
    std::string answer;
    std::string timing;
    const int status = client.send("POST", "/functions/v1/generate-pdf", headers, body, &answer, &timing);
    if (status != 200)
      throw std::runtime_error("generate-pdf answered " + std::to_string(status) + ": " + answer);
    const auto render = timing.find("render;dur=");
    if (render == std::string::npos) throw std::runtime_error("no render time in Server-Timing: " + timing);
    // "render;dur=" is 11 characters long, so the number starts right after it, and stod stops at
    // the first character that cannot belong to it: "render;dur=412.5, x" gives 412.5.
    return std::stod(timing.substr(render + 11));
  };
  const auto render = [&] {
    if (!renderer.render(document.html, document.setup)) throw std::runtime_error("a render failed");
  };

  // One untimed turn of each, so that first-use costs fall outside the samples.
  request();
  render();
  std::vector<double> service;
  std::vector<double> direct;
  std::vector<double> outside_render;
  for (int i = 0; i < requests; ++i) {
    auto start = Clock::now();
    const double rendered = request();
    service.push_back(milliseconds_of(start));
    // Subtracts the print time reported for this very request: 450 ms measured with 412.5 ms of
    // print leaves 37.5 ms.
    outside_render.push_back(service.back() - rendered);
    start = Clock::now();
    render();
    direct.push_back(milliseconds_of(start));
  }
  std::vector<double> added;
  // Entry i of both lists comes from the same turn of the loop. The median is then taken over
  // these differences, which is not the same as the difference of the two medians.
  for (std::size_t i = 0; i < service.size(); ++i) added.push_back(service[i] - direct[i]);
  return {median(service),    median(direct),           per_second(service),
          per_second(direct), median(std::move(added)), median(std::move(outside_render))};
}

}  // namespace reelmark::bench::pdf
