// Reads of one project as the caller's reach grows: the project with its collaborators, its
// shot list and its schedule, each over HTTP as a collaborator of the project, while the caller
// collaborates on ever more projects, joins a thousand small workspaces and then one workspace
// of 50,000 projects. Access checks that list what the caller can reach grow with it; checks
// that look up the row's own project do not. With --baseline-migrations, a second backend runs
// the migrations of another commit (the one before a change) on a database seeded alike, and
// the two take turns. Prints p50 and p99 per stage and each stage's ratio to the first.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "backend_process.hpp"
#include "db/pool.hpp"
#include "http_client.hpp"
#include "load.hpp"
#include "tokens/jwt.hpp"

namespace {

using namespace reelmark;
using Headers = std::vector<std::pair<std::string, std::string>>;

constexpr const char* caller_id = "00000000-0000-4000-8000-0000000001a1";
constexpr const char* owner_id = "00000000-0000-4000-8000-0000000001a2";
constexpr const char* session_id = "00000000-0000-4000-8000-0000000001cc";
constexpr const char* project_id = "00000000-0000-4000-8000-0000000001bb";
constexpr int shots = 200;
constexpr int days = 10;
constexpr int scenes_per_day = 5;

std::string quoted(const char* text) { return std::string("'") + text + "'"; }

// The caller, the owner of every project, five more collaborators, and the project that is
// read: its shots, scenes and shooting days.
std::vector<std::string> base_seed() {
  const auto caller = quoted(caller_id);
  const auto owner = quoted(owner_id);
  const auto project = quoted(project_id);
  const auto owner_workspace = "(select id from public.workspaces where owner_id = " + owner + ")";
  return {
      "insert into auth.users (id, email, email_confirmed_at) values (" + caller +
          ", 'reach-caller@example.com', now()), (" + owner + ", 'reach-owner@example.com', now())",
      "insert into auth.users (id, email, email_confirmed_at) select gen_random_uuid(), "
      "'reach-crew' || n || '@example.com', now() from generate_series(1, 5) n",
      "insert into auth.sessions (id, user_id) values (" + quoted(session_id) + ", " + caller + ")",
      "insert into public.projects (id, user_id, workspace_id, title) values (" + project + ", " + owner +
          ", " + owner_workspace + ", 'Read project')",
      "insert into public.project_collaborators (project_id, user_id, role) select " + project +
          ", id, 'editor' from auth.users where email like 'reach-c%'",
      "insert into public.shots (project_id, shot_number, description) select " + project +
          ", lpad(n::text, 4, '0'), 'Shot ' || n from generate_series(1, " + std::to_string(shots) + ") n",
      "insert into public.scenes (project_id, name, position) select " + project +
          ", 'Scene ' || n, n from generate_series(1, " + std::to_string(days * scenes_per_day) + ") n",
      "insert into public.shoot_days (project_id, date, label, position) select " + project +
          ", date '2027-01-01' + n, 'Day ' || n, n from generate_series(1, " + std::to_string(days) + ") n",
      "insert into public.shoot_day_scenes (project_id, shoot_day_id, scene_id, order_index) "
      "select " +
          project +
          ", d.id, s.id, s.position::int from public.shoot_days d join public.scenes s "
          "on s.project_id = d.project_id and ceil(s.position / " +
          std::to_string(scenes_per_day) + ") = d.position where d.project_id = " + project,
  };
}

// One stage of reach: what is added to the seed and how many projects the caller then reads.
struct Stage {
  std::string name;
  long readable;
  std::vector<std::string> seed;
};

// More projects of the owner, each with the caller as a collaborator, up to `total`.
std::vector<std::string> collaborations_up_to(long from, long total) {
  const auto owner = quoted(owner_id);
  return {
      "insert into public.projects (user_id, workspace_id, title) select " + owner +
          ", (select id from public.workspaces where owner_id = " + owner + "), 'Reach ' || n " +
          "from generate_series(" + std::to_string(from + 1) + ", " + std::to_string(total) + ") n",
      "insert into public.project_collaborators (project_id, user_id, role) select id, " + quoted(caller_id) +
          ", 'editor' from public.projects where title like 'Reach %' on conflict do nothing",
  };
}

// Workspaces of the owner named `prefix` with `projects` projects each, the caller a member.
std::vector<std::string> workspaces(const std::string& prefix, int count, int projects) {
  const auto owner = quoted(owner_id);
  const auto named = "w.name like '" + prefix + " %'";
  return {
      "insert into public.workspaces (name, owner_id) select '" + prefix + " ' || n, " + owner +
          " from generate_series(1, " + std::to_string(count) + ") n",
      "insert into public.workspace_members (workspace_id, user_id, role) select w.id, " + quoted(caller_id) +
          ", 'member' from public.workspaces w where " + named,
      "insert into public.projects (user_id, workspace_id, title) select " + owner + ", w.id, '" + prefix +
          " project' from public.workspaces w, generate_series(1, " + std::to_string(projects) +
          ") n where " + named,
  };
}

std::vector<Stage> stages() {
  return {
      {"1 project (collaborator)", 1, {}},
      {"1,000 (collaborator)", 1000, collaborations_up_to(1, 1000)},
      {"5,000 (collaborator)", 5000, collaborations_up_to(1000, 5000)},
      {"20,000 (collaborator)", 20000, collaborations_up_to(5000, 20000)},
      {"+ 1,000 workspaces of 5", 25000, workspaces("Crew", 1000, 5)},
      {"+ a workspace of 50,000", 75000, workspaces("Studio", 1, 50000)},
  };
}

struct Read {
  std::string name;
  std::string target;
  // Whether an answer is the project's rows, so every build and stage is checked alike.
  bool (*complete)(const nlohmann::json&);
};

std::vector<Read> reads() {
  const std::string project(project_id);
  return {
      {"project with collaborators",
       "/rest/v1/"
       "projects?select=id,title,project_collaborators(id,role,user_id,profiles(display_name))&id=eq." +
           project,
       [](const nlohmann::json& rows) {
         return rows.size() == 1 && rows[0]["project_collaborators"].size() == 6 &&
                !rows[0]["project_collaborators"][0]["profiles"].is_null();
       }},
      {"shot list",
       "/rest/v1/shots?select=id,shot_number,type,description&project_id=eq." + project +
           "&order=shot_number",
       [](const nlohmann::json& rows) { return rows.size() == shots; }},
      {"schedule",
       "/rest/v1/shoot_days?select=id,date,label,shoot_day_scenes(scene_id,order_index)&project_id=eq." +
           project + "&order=date",
       [](const nlohmann::json& rows) {
         return rows.size() == days && rows[0]["shoot_day_scenes"].size() == scenes_per_day;
       }},
  };
}

// A backend on its own database, seeded through the owner's connection.
struct Target {
  Target(const std::string& binary, const std::vector<std::string>& arguments)
      : backend(binary, arguments), pool({.conninfo = backend.conninfo(), .size = 2}) {}

  void seed(const std::vector<std::string>& statements) {
    for (const auto& statement : statements) {
      std::string failed;
      auto done = pool.as_owner([&](backend::db::Connection& conn) {
        auto result = conn.exec(statement);
        if (!result) failed = result.error().message;
        return result.has_value();
      });
      if (!done || !failed.empty()) {
        std::fprintf(stderr, "seeding failed: %s\n%s\n", failed.c_str(), statement.c_str());
        std::exit(1);
      }
    }
  }

  Headers headers() const {
    const nlohmann::json claims{{"sub", caller_id},
                                {"role", "authenticated"},
                                {"aud", "authenticated"},
                                {"session_id", session_id},
                                {"exp", backend::tokens::unix_now() + 24 * 3600}};
    return {{"apikey", backend.anon_key()},
            {"Authorization", "Bearer " + backend::tokens::sign_jwt(claims, backend.secret())}};
  }

  bench::BackendProcess backend;
  backend::db::Pool pool;
};

bool answers_completely(Target& target, const Read& read) {
  bench::HttpClient client(target.backend.port());
  std::string answer;
  if (client.send("GET", read.target, target.headers(), "", &answer) != 200) return false;
  const auto rows = nlohmann::json::parse(answer, nullptr, false);
  return rows.is_array() && read.complete(rows);
}

struct Figures {
  bench::LoadResult now;
  std::optional<bench::LoadResult> baseline;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Reads of one project as the caller's reach grows"};
  std::size_t threads = 4;
  int seconds = 3;
  int rounds = 2;
  std::string binary = REELMARK_BACKEND_BINARY;
  std::string baseline_migrations;
  app.add_option("--threads", threads, "Concurrent clients")->capture_default_str();
  app.add_option("--seconds", seconds, "Duration of each run")->capture_default_str();
  app.add_option("--rounds", rounds, "Alternating runs per build")->capture_default_str();
  app.add_option("--backend", binary, "reelmark-backend binary")->capture_default_str();
  app.add_option("--baseline-migrations", baseline_migrations,
                 "Migrations folder of the build to compare with, run by the same binary");
  CLI11_PARSE(app, argc, argv);

  Target target(binary, {});
  std::optional<Target> baseline;
  if (!baseline_migrations.empty())
    baseline.emplace(binary, std::vector<std::string>{"--migrations", baseline_migrations});
  const auto seed = [&](const std::vector<std::string>& statements) {
    target.seed(statements);
    if (baseline) baseline->seed(statements);
  };
  seed(base_seed());

  const auto run = [&](Target& to, const Read& read) {
    const auto headers = to.headers();
    return bench::run_load(
        threads, std::chrono::seconds(seconds),
        [&] {
          auto client = std::make_shared<bench::HttpClient>(to.backend.port());
          return bench::Operation([&, client] { return client->send("GET", read.target, headers) == 200; });
        },
        2);
  };

  std::printf("%zu threads, %d s x %d rounds per build, read and stage\n\n", threads, seconds, rounds);
  std::printf("| readable projects | read | p50 ms | p99 ms | p50 / first stage | p99 / first stage |%s\n",
              baseline ? " baseline p50 ms | baseline p99 ms | baseline p50 / first stage |" : "");
  std::printf("|---|---|---|---|---|---|%s\n", baseline ? "---|---|---|" : "");
  std::vector<Figures> first;
  for (const auto& stage : stages()) {
    seed(stage.seed);
    seed({"analyze"});
    std::size_t index = 0;
    for (const auto& read : reads()) {
      if (!answers_completely(target, read) || (baseline && !answers_completely(*baseline, read))) {
        std::fprintf(stderr, "%s does not give the seeded rows at %s\n", read.name.c_str(),
                     stage.name.c_str());
        return 1;
      }
      bench::Samples now;
      bench::Samples before;
      // Odd rounds start with the baseline, so neither build always runs on a machine the
      // other has just warmed.
      for (int round = 0; round < rounds; ++round) {
        if (baseline && round % 2 == 1) before.add(run(*baseline, read));
        now.add(run(target, read));
        if (baseline && round % 2 == 0) before.add(run(*baseline, read));
      }
      Figures figures{bench::summarise(std::move(now)), std::nullopt};
      if (baseline) figures.baseline = bench::summarise(std::move(before));
      if (first.size() <= index) first.push_back(figures);
      const auto& base = first[index++];
      std::printf("| %s | %s | %.2f | %.2f | %.2f | %.2f |", stage.name.c_str(), read.name.c_str(),
                  figures.now.p50_ms, figures.now.p99_ms, figures.now.p50_ms / base.now.p50_ms,
                  figures.now.p99_ms / base.now.p99_ms);
      if (baseline) {
        std::printf(" %.2f | %.2f | %.2f |", figures.baseline->p50_ms, figures.baseline->p99_ms,
                    figures.baseline->p50_ms / base.baseline->p50_ms);
      }
      std::printf("\n");
      std::fflush(stdout);
    }
  }
  return 0;
}
