// Backend throughput over loopback against the same statements sent straight through libpq:
// a project read with its collaborators embedded, and a single-row insert, each as the same
// signed-in user in one transaction with the same role and claims. With --baseline, the same
// requests also go to another build of the backend (the one before a change), started beside
// this one on a database seeded alike. Prints requests per second and latency for every road
// and the ratios, then the gate's own decision with and without the ended-session check.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "backend_process.hpp"
#include "db/pool.hpp"
#include "http/gate.hpp"
#include "http_client.hpp"
#include "load.hpp"
#include "tokens/ended_sessions.hpp"
#include "tokens/jwt.hpp"
#include "tokens/signer.hpp"

namespace {

using namespace reelmark;

// Matches the id the first seed statement builds for n = 1: the text prefix followed by one digit.
// The series has to stay within 1 to 9, or the joined text is no longer a valid uuid.
constexpr const char* owner_id = "00000000-0000-4000-8000-000000000001";
constexpr const char* workspace_id = "00000000-0000-4000-8000-0000000000aa";
constexpr const char* project_id = "00000000-0000-4000-8000-0000000000bb";
// The session the requests' token belongs to; ten thousand others of the owner have ended.
constexpr const char* session_id = "00000000-0000-4000-8000-0000000000cc";
// Seeded and then deleted again, so a token carrying it has a good signature and expiry and can be
// refused only on account of its session.
constexpr const char* ended_session_id = "00000000-0000-4000-8000-0000000000dd";
// The seed reaches this count in two parts: generate_series(2, 10000) gives 9,999 random sessions
// and ended_session_id is the last one. The closing delete ends them all and keeps session_id.
constexpr int ended_sessions = 10000;

// One owner with a workspace and a project, and five collaborators on it.
const std::vector<std::string> seed = {
    "insert into auth.users (id, email, email_confirmed_at) "
    "select ('00000000-0000-4000-8000-00000000000' || n)::uuid, 'bench' || n || '@example.com', "
    "now() from generate_series(1, 6) n on conflict do nothing",
    "insert into public.profiles (id, display_name) select id, email from auth.users "
    "where email like 'bench%' on conflict do nothing",
    std::string("insert into public.workspaces (id, name, owner_id) values ('") + workspace_id +
        "', 'Bench', '" + owner_id + "') on conflict do nothing",
    std::string("insert into public.workspace_members (workspace_id, user_id, role) values ('") +
        workspace_id + "', '" + owner_id + "', 'owner') on conflict do nothing",
    std::string("insert into public.projects (id, user_id, workspace_id, title) values ('") + project_id +
        "', '" + owner_id + "', '" + workspace_id + "', 'Bench project') on conflict do nothing",
    std::string("insert into public.project_collaborators (project_id, user_id, role) select '") +
        project_id + "', id, 'editor' from auth.users where email like 'bench%' and id <> '" + owner_id +
        "' on conflict do nothing",
    std::string("insert into auth.sessions (id, user_id) select gen_random_uuid(), '") + owner_id +
        "' from generate_series(2, " + std::to_string(ended_sessions) + ")",
    std::string("insert into auth.sessions (id, user_id) values ('") + session_id + "', '" + owner_id +
        "'), ('" + ended_session_id + "', '" + owner_id + "')",
    std::string("delete from auth.sessions where id <> '") + session_id + "'",
};

// Must ask for the same columns and nesting as read_sql, otherwise the two roads do different work
// and their ratio means nothing.
const std::string read_target = std::string(
                                    "/rest/v1/projects?select=id,title,project_collaborators(id,role,user_id,"
                                    "profiles(display_name))&id=eq.") +
                                project_id;

// What the read asks for, written by hand as one statement.
constexpr const char* read_sql = R"(
select coalesce(json_agg(t), '[]')::text from (
  select p.id, p.title, (
    select coalesce(json_agg(c), '[]') from (
      select c.id, c.role, c.user_id,
             (select json_build_object('display_name', pr.display_name)
              from public.profiles pr where pr.id = c.user_id) as profiles
      from public.project_collaborators c where c.project_id = p.id) c
  ) as project_collaborators
  from public.projects p where p.id = $1) t)";

// Has no returning clause, to match the "return=minimal" preference on the HTTP insert: neither
// road asks for the new row back.
constexpr const char* insert_sql = "insert into public.projects (title, workspace_id) values ($1, $2)";

// The figures of one path, merged over all rounds. Either every row has a baseline or none has,
// because side_by_side fills it from the same optional; print relies on that.
struct Row {
  std::string name;
  bench::LoadResult http;
  bench::LoadResult direct;
  std::optional<bench::LoadResult> baseline;  // the same requests to the baseline build
};

// Here seconds is the total per road and path over all rounds, not the length of one run: 3 s in 3
// rounds is passed as 9.
void print(const std::vector<Row>& rows, std::size_t threads, int seconds) {
  std::printf("%zu threads, %d s per road and path, loopback\n\n", threads, seconds);
  std::printf("| path | road | req/s | p50 ms | p99 ms | failures |\n|---|---|---|---|---|---|\n");
  for (const auto& row : rows) {
    std::vector<std::pair<const char*, const bench::LoadResult*>> roads{{"HTTP", &row.http}};
    if (row.baseline) roads.emplace_back("HTTP baseline", &*row.baseline);
    roads.emplace_back("libpq", &row.direct);
    for (const auto& [road, result] : roads) {
      std::printf("| %s | %s | %.0f | %.2f | %.2f | %zu |\n", row.name.c_str(), road, result->per_second,
                  result->p50_ms, result->p99_ms, result->failures);
    }
  }
  // Above 1 in the first column means HTTP served more requests than libpq; above 1 in the second
  // means its slowest requests took longer.
  std::printf("\n| path | req/s HTTP / libpq | p99 HTTP / libpq |\n|---|---|---|\n");
  for (const auto& row : rows) {
    std::printf("| %s | %.2f | %.2f |\n", row.name.c_str(), row.http.per_second / row.direct.per_second,
                row.http.p99_ms / row.direct.p99_ms);
  }
  // Looking at the first row is enough, since the rows have a baseline together or not at all. The
  // loop below dereferences each one without a further check.
  if (rows.empty() || !rows.front().baseline) return;
  std::printf(
      "\n| path | req/s HTTP / baseline | p50 HTTP / baseline | p99 HTTP / baseline |\n|---|---|---|---|\n");
  for (const auto& row : rows) {
    std::printf("| %s | %.3f | %.3f | %.3f |\n", row.name.c_str(),
                row.http.per_second / row.baseline->per_second, row.http.p50_ms / row.baseline->p50_ms,
                row.http.p99_ms / row.baseline->p99_ms);
  }
}

// Starts a backend and seeds it; exits the program when seeding fails.
struct Target {
  // Callers pass the thread count as pool size, so each libpq thread can hold a connection of its
  // own and the direct road does not measure waiting for one.
  explicit Target(const std::string& binary, std::size_t pool_size)
      : backend(binary), pool({.conninfo = backend.conninfo(), .size = pool_size}) {
    // The order matters: later statements refer to rows of earlier ones, such as the workspace to
    // its owner, and the delete has to come last, as it ends the sessions inserted just before it.
    for (const auto& statement : seed) {
      std::string failed;
      auto done = pool.as_owner([&](backend::db::Connection& conn) {
        auto result = conn.exec(statement);
        if (!result) failed = result.error().message;
        return result.has_value();
      });
      // Both signs are needed: a call that fails outside the statement leaves the message empty,
      // and done alone does not tell which error the statement gave.
      if (!done || !failed.empty()) {
        std::fprintf(stderr, "seeding failed: %s\n%s\n", failed.c_str(), statement.c_str());
        std::exit(1);
      }
    }
  }
  // Declared before pool because members are built in this order and pool needs the connection
  // string of a running backend. Destruction runs the other way, so the pool goes first.
  bench::BackendProcess backend;
  backend::db::Pool pool;
};

// Used for the HTTP token and for the direct caller alike, so both roads act as the same user in
// the same session. The expiry lies 3600 s after the call, which a run using one token has to stay
// within.
nlohmann::json claims_for(const char* session) {
  return {{"sub", owner_id},
          {"role", "authenticated"},
          {"aud", "authenticated"},
          {"session_id", session},
          {"exp", backend::tokens::unix_now() + 3600}};
}

// The key and the signing secret come from the backend passed in, so headers made for one build
// are not to be sent to the other; the timed runs make them anew for their own target.
std::vector<std::pair<std::string, std::string>> read_headers(const bench::BackendProcess& backend,
                                                              const char* session) {
  return {{"apikey", backend.anon_key()},
          {"Authorization", "Bearer " + backend::tokens::sign_jwt(claims_for(session), backend.secret())}};
}

// Whether the backend refuses the token of an ended session; a build that keeps ended sessions
// in memory learns of the seeded ones from the database's notifications within moments.
bool refuses_ended_sessions(const bench::BackendProcess& backend) {
  bench::HttpClient client(backend.port());
  const auto headers = read_headers(backend, ended_session_id);
  // Up to 50 tries with 100 ms between them, so about 5 s plus the requests themselves before the
  // answer is no. Any status other than 401 counts as not yet refused.
  for (int attempt = 0; attempt < 50; ++attempt) {
    if (client.send("GET", read_target, headers) == 401) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

// The gate alone, in this process: one request's decision with the ended-session check (its
// record holding as many sessions as the seed ends) and without it, as before the check.
struct GateRow {
  bench::LoadResult checked;
  bench::LoadResult unchecked;
};

// Takes only the key and secret from the backend; the decisions themselves are plain calls with no
// HTTP request sent.
GateRow gate_side_by_side(const bench::BackendProcess& backend, std::size_t threads,
                          std::chrono::milliseconds duration, int rounds) {
  // Built from the same secret that signs the request's token below, so the signature check passes
  // and the full decision is timed.
  const backend::tokens::Signer signer(backend.secret());
  backend::tokens::EndedSessions ended;
  const auto now = backend::tokens::EndedSessions::Clock::now();
  // None of these names equals session_id, so the checked road looks for a session that is not on
  // record and the caller is let through.
  for (int n = 0; n < ended_sessions; ++n) ended.add("ended-session-" + std::to_string(n), now);
  backend::http::Request request;
  request.method = "GET";
  request.path = "/rest/v1/projects";
  for (const auto& [name, value] : read_headers(backend, session_id))
    request.headers.emplace_back(name, value);
  // A null record selects the road without the check. The pointer is captured by value at both
  // levels, while request and signer are shared by reference among the threads.
  const auto decide = [&](const backend::tokens::EndedSessions* with) {
    return bench::run_load(threads, duration, [&, with] {
      return bench::Operation(
          [&, with] { return backend::http::caller_of(request, signer, with, false).has_value(); });
    });
  };
  bench::Samples checked;
  bench::Samples unchecked;
  // The order flips each round, so neither road always runs second: three rounds go checked,
  // unchecked; unchecked, checked; checked, unchecked.
  for (int round = 0; round < rounds; ++round) {
    if (round % 2 == 1) unchecked.add(decide(nullptr));
    checked.add(decide(&ended));
    if (round % 2 == 0) unchecked.add(decide(nullptr));
  }
  return {bench::summarise(std::move(checked)), bench::summarise(std::move(unchecked))};
}

// Latencies are kept in milliseconds and multiplied by 1000 here, as one decision is far shorter
// than a request: 0.004 ms prints as 4.00 us.
void print_gate(const GateRow& row, std::size_t threads, int seconds) {
  std::printf("\nThe gate alone: %zu threads, %d s per road, %d ended sessions on record\n\n", threads,
              seconds, ended_sessions);
  std::printf("| road | decisions/s | p50 us | p99 us | failures |\n|---|---|---|---|---|\n");
  for (const auto& [road, result] :
       {std::pair{"sessions checked", &row.checked}, std::pair{"unchecked", &row.unchecked}}) {
    std::printf("| %s | %.0f | %.2f | %.2f | %zu |\n", road, result->per_second, result->p50_ms * 1000,
                result->p99_ms * 1000, result->failures);
  }
  std::printf(
      "\n| decisions/s checked / unchecked | p50 checked / unchecked | p99 checked / unchecked "
      "|\n|---|---|---|\n");
  std::printf("| %.3f | %.3f | %.3f |\n", row.checked.per_second / row.unchecked.per_second,
              row.checked.p50_ms / row.unchecked.p50_ms, row.checked.p99_ms / row.unchecked.p99_ms);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Backend throughput against direct libpq"};
  std::size_t threads = 8;
  int seconds = 3;
  int rounds = 3;
  std::string binary = REELMARK_BACKEND_BINARY;
  std::string baseline_binary;
  app.add_option("--threads", threads, "Concurrent clients")->capture_default_str();
  app.add_option("--seconds", seconds, "Duration of each run")->capture_default_str();
  app.add_option("--rounds", rounds, "Alternating runs per road")->capture_default_str();
  app.add_option("--backend", binary, "reelmark-backend binary")->capture_default_str();
  app.add_option("--baseline", baseline_binary, "Another reelmark-backend build to compare with");
  // Returns from main on a bad option or --help, so it stands before any backend is started.
  CLI11_PARSE(app, argc, argv);

  Target target(binary, threads);
  std::optional<Target> baseline;
  // Whether this optional holds a value decides everywhere below if the baseline takes part;
  // without the option no second backend is started or seeded.
  if (!baseline_binary.empty()) baseline.emplace(baseline_binary, threads);
  const auto& backend = target.backend;
  auto& pool = target.pool;

  const backend::db::Caller caller{"authenticated", claims_for(session_id)};
  const auto writes = [](std::vector<std::pair<std::string, std::string>> headers) {
    headers.emplace_back("Content-Type", "application/json");
    headers.emplace_back("Prefer", "return=minimal");
    return headers;
  };
  const auto headers = read_headers(backend, session_id);
  // The same title and workspace that over_libpq binds to insert_sql, so both roads insert equal
  // rows.
  const std::string insert_body =
      std::string(R"({"title":"Bench insert","workspace_id":")") + workspace_id + "\"}";
  const auto duration = std::chrono::seconds(seconds);

  // Both roads must give the same project with its five collaborators before timing them.
  std::string over_http_answer;
  bench::HttpClient probe(backend.port());
  (void)probe.send("GET", read_target, headers, "", &over_http_answer);
  std::string direct_answer;
  (void)pool.as_caller(caller, [&](backend::db::Connection& conn) {
    // The aggregate without group by gives exactly one row, and coalesce turns no match into '[]',
    // so value(0, 0) exists whenever the statement succeeds. On failure the answer stays empty and
    // the comparison below stops the program.
    if (auto result = conn.exec(read_sql, {std::string(project_id)})) {
      direct_answer = std::string(result->value(0, 0));
    }
    return true;
  });
  // Parses without exceptions: an empty or broken answer gives a discarded value, which is not an
  // array and counts as 0, just like an answer with no project or with several.
  const auto collaborators = [](const std::string& text) {
    const auto rows = nlohmann::json::parse(text, nullptr, false);
    return rows.is_array() && rows.size() == 1
               ? rows[0].value("project_collaborators", nlohmann::json::array()).size()
               : 0;
  };
  // Five, because the seed makes users 1 to 6 and leaves the owner out of the collaborators.
  if (collaborators(over_http_answer) != 5 || collaborators(direct_answer) != 5) {
    std::fprintf(stderr, "the read does not give the seeded project:\nHTTP: %s\nlibpq: %s\n",
                 over_http_answer.c_str(), direct_answer.c_str());
    return 1;
  }

  std::printf("refuses a token of an ended session: this build %s",
              refuses_ended_sessions(backend) ? "yes" : "no");
  if (baseline) std::printf(", baseline %s", refuses_ended_sessions(baseline->backend) ? "yes" : "no");
  std::printf("\n");

  // Only the exact status counts as success, 200 for the read and 201 for the insert; any other
  // lands in the failures column. The client sits in a shared_ptr because std::function needs a
  // copyable callable, and copies then keep using the same client.
  const auto over_http = [&](const bench::BackendProcess& to, std::string method, std::string path,
                             auto request_headers, std::string body, int status) {
    return bench::run_load(threads, duration, [&, method, path, request_headers, body, status] {
      auto client = std::make_shared<bench::HttpClient>(to.port());
      return bench::Operation([=] { return client->send(method, path, request_headers, body) == status; });
    });
  };
  // Each operation is one as_caller call, so taking a connection and setting up the caller are
  // timed along with the statement, as the HTTP road also has to do its work per request.
  const auto over_libpq = [&](const char* sql, std::vector<backend::db::Param> params) {
    return bench::run_load(threads, duration, [&, sql, params] {
      return bench::Operation([&, sql, params] {
        bool ok = false;
        auto done = pool.as_caller(caller, [&](backend::db::Connection& conn) {
          auto result = conn.exec(sql, params);
          ok = result.has_value();
          return ok;
        });
        return done && ok;
      });
    });
  };

  // The roads take turns, so drift on the machine (and a growing table) hits them alike.
  const auto side_by_side = [&](std::string name, const auto& http_run, const auto& direct_run) {
    bench::Samples http;
    bench::Samples direct;
    bench::Samples before;
    // Odd rounds start with the baseline, so neither build always runs on a machine the other
    // has just warmed.
    for (int round = 0; round < rounds; ++round) {
      // With a baseline, three rounds run this build, baseline, libpq; then baseline, this build,
      // libpq; then the first order again.
      if (baseline && round % 2 == 1) before.add(http_run(baseline->backend));
      http.add(http_run(backend));
      if (baseline && round % 2 == 0) before.add(http_run(baseline->backend));
      direct.add(direct_run());
    }
    // Samples are merged before they are summarised, so the percentiles come from all rounds
    // together and not from an average of per-round percentiles.
    Row row{std::move(name), bench::summarise(std::move(http)), bench::summarise(std::move(direct)),
            std::nullopt};
    if (baseline) row.baseline = bench::summarise(std::move(before));
    return row;
  };
  std::vector<Row> rows;
  // The read path goes first, before the insert path makes the projects table grow.
  rows.push_back(side_by_side(
      "read project with collaborators",
      [&](const bench::BackendProcess& to) {
        return over_http(to, "GET", read_target, read_headers(to, session_id), "", 200);
      },
      [&] { return over_libpq(read_sql, {std::string(project_id)}); }));
  rows.push_back(side_by_side(
      "insert one project",
      [&](const bench::BackendProcess& to) {
        return over_http(to, "POST", "/rest/v1/projects", writes(read_headers(to, session_id)), insert_body,
                         201);
      },
      [&] {
        return over_libpq(insert_sql, {std::string("Bench insert"), std::string(workspace_id)});
      }));
  print(rows, threads, seconds * rounds);
  print_gate(gate_side_by_side(backend, threads, duration, rounds), threads, seconds * rounds);
  return 0;
}
