// Backend throughput over loopback against the same statements sent straight through libpq:
// a project read with its collaborators embedded, and a single-row insert, each as the same
// signed-in user in one transaction with the same role and claims. Prints requests per second
// and latency for both roads and their ratio.
#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "backend_process.hpp"
#include "db/pool.hpp"
#include "http_client.hpp"
#include "load.hpp"
#include "tokens/jwt.hpp"

namespace {

using namespace reelmark;

constexpr const char* owner_id = "00000000-0000-4000-8000-000000000001";
constexpr const char* workspace_id = "00000000-0000-4000-8000-0000000000aa";
constexpr const char* project_id = "00000000-0000-4000-8000-0000000000bb";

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
    std::string("insert into public.projects (id, user_id, workspace_id, title) values ('") +
        project_id + "', '" + owner_id + "', '" + workspace_id +
        "', 'Bench project') on conflict do nothing",
    std::string("insert into public.project_collaborators (project_id, user_id, role) select '") +
        project_id + "', id, 'editor' from auth.users where email like 'bench%' and id <> '" +
        owner_id + "' on conflict do nothing",
};

const std::string read_target =
    std::string("/rest/v1/projects?select=id,title,project_collaborators(id,role,user_id,"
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

constexpr const char* insert_sql = "insert into public.projects (title, workspace_id) values ($1, $2)";

struct Row {
  std::string name;
  bench::LoadResult http;
  bench::LoadResult direct;
};

void print(const std::vector<Row>& rows, std::size_t threads, int seconds) {
  std::printf("%zu threads, %d s per road and path, loopback\n\n", threads, seconds);
  std::printf("| path | road | req/s | p50 ms | p99 ms | failures |\n|---|---|---|---|---|---|\n");
  for (const auto& row : rows) {
    for (const auto& [road, result] : {std::pair{"HTTP", &row.http}, std::pair{"libpq", &row.direct}}) {
      std::printf("| %s | %s | %.0f | %.2f | %.2f | %zu |\n", row.name.c_str(), road,
                  result->per_second, result->p50_ms, result->p99_ms, result->failures);
    }
  }
  std::printf("\n| path | req/s HTTP / libpq | p99 HTTP / libpq |\n|---|---|---|\n");
  for (const auto& row : rows) {
    std::printf("| %s | %.2f | %.2f |\n", row.name.c_str(), row.http.per_second / row.direct.per_second,
                row.http.p99_ms / row.direct.p99_ms);
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Backend throughput against direct libpq"};
  std::size_t threads = 8;
  int seconds = 3;
  int rounds = 3;
  std::string binary = REELMARK_BACKEND_BINARY;
  app.add_option("--threads", threads, "Concurrent clients")->capture_default_str();
  app.add_option("--seconds", seconds, "Duration of each run")->capture_default_str();
  app.add_option("--rounds", rounds, "Alternating runs per road")->capture_default_str();
  app.add_option("--backend", binary, "reelmark-backend binary")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  bench::BackendProcess backend(binary);
  backend::db::Pool pool({.conninfo = backend.conninfo(), .size = threads});
  for (const auto& statement : seed) {
    std::string failed;
    auto done = pool.as_owner([&](backend::db::Connection& conn) {
      auto result = conn.exec(statement);
      if (!result) failed = result.error().message;
      return result.has_value();
    });
    if (!done || !failed.empty()) {
      std::fprintf(stderr, "seeding failed: %s\n%s\n", failed.c_str(), statement.c_str());
      return 1;
    }
  }

  const nlohmann::json claims{{"sub", owner_id}, {"role", "authenticated"}, {"aud", "authenticated"},
                              {"exp", backend::tokens::unix_now() + 3600}};
  const auto token = backend::tokens::sign_jwt(claims, backend.secret());
  const backend::db::Caller caller{"authenticated", claims};
  const std::vector<std::pair<std::string, std::string>> headers{
      {"apikey", backend.anon_key()}, {"Authorization", "Bearer " + token}};
  auto write_headers = headers;
  write_headers.emplace_back("Content-Type", "application/json");
  write_headers.emplace_back("Prefer", "return=minimal");
  const std::string insert_body =
      std::string(R"({"title":"Bench insert","workspace_id":")") + workspace_id + "\"}";
  const auto duration = std::chrono::seconds(seconds);

  // Both roads must give the same project with its five collaborators before timing them.
  std::string over_http_answer;
  bench::HttpClient probe(backend.port());
  (void)probe.send("GET", read_target, headers, "", &over_http_answer);
  std::string direct_answer;
  (void)pool.as_caller(caller, [&](backend::db::Connection& conn) {
    if (auto result = conn.exec(read_sql, {std::string(project_id)})) {
      direct_answer = std::string(result->value(0, 0));
    }
    return true;
  });
  const auto collaborators = [](const std::string& text) {
    const auto rows = nlohmann::json::parse(text, nullptr, false);
    return rows.is_array() && rows.size() == 1 ? rows[0].value("project_collaborators", nlohmann::json::array()).size()
                                               : 0;
  };
  if (collaborators(over_http_answer) != 5 || collaborators(direct_answer) != 5) {
    std::fprintf(stderr, "the read does not give the seeded project:\nHTTP: %s\nlibpq: %s\n",
                 over_http_answer.c_str(), direct_answer.c_str());
    return 1;
  }

  const auto over_http = [&](std::string method, std::string target, auto request_headers,
                             std::string body, int status) {
    return bench::run_load(threads, duration, [&, method, target, request_headers, body, status] {
      auto client = std::make_shared<bench::HttpClient>(backend.port());
      return bench::Operation([=] { return client->send(method, target, request_headers, body) == status; });
    });
  };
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

  // The two roads take turns, so drift on the machine (and a growing table) hits both alike.
  const auto side_by_side = [&](std::string name, const auto& http_run, const auto& direct_run) {
    bench::Samples http;
    bench::Samples direct;
    for (int round = 0; round < rounds; ++round) {
      http.add(http_run());
      direct.add(direct_run());
    }
    return Row{std::move(name), bench::summarise(std::move(http)), bench::summarise(std::move(direct))};
  };
  std::vector<Row> rows;
  rows.push_back(side_by_side(
      "read project with collaborators",
      [&] { return over_http("GET", read_target, headers, "", 200); },
      [&] { return over_libpq(read_sql, {std::string(project_id)}); }));
  rows.push_back(side_by_side(
      "insert one project",
      [&] { return over_http("POST", "/rest/v1/projects", write_headers, insert_body, 201); },
      [&] { return over_libpq(insert_sql, {std::string("Bench insert"), std::string(workspace_id)}); }));
  print(rows, threads, seconds * rounds);
  return 0;
}
