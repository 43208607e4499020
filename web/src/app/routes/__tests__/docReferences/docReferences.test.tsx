import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { Fragment } from "react";
import { Route } from "react-router-dom";
import { afterAll, describe, expect, it } from "vitest";

import { documentationPages, NOT_A_ROUTE, NOT_READ, pageProblems } from "./documentationCheck";
import { matchesRoutePattern, pageAddressOf } from "./pageAddress";
import { routePatternsOf } from "./routePatterns";
import { settingsRead } from "./settingReaders";

const folders: string[] = [];

function repository(files: Readonly<Record<string, string>>): string {
  const root = mkdtempSync(join(tmpdir(), "doc-references-"));
  folders.push(root);
  for (const [path, text] of Object.entries(files)) {
    mkdirSync(dirname(join(root, path)), { recursive: true });
    writeFileSync(join(root, path), text);
  }
  return root;
}

afterAll(() => {
  for (const folder of folders) rmSync(folder, { recursive: true, force: true });
});

describe("route patterns", () => {
  it("joins nested paths, gives index routes their parent's path and passes through layout routes", () => {
    const table = (
      <>
        <Route element={null}>
          <Route index element={null} />
        </Route>
        <Route path="/auth" element={null} />
        <Route element={null}>
          <Route path="/project/:id" element={null}>
            <Route index element={null} />
            <Fragment>
              <Route path="shotlist" element={null} />
              <Route path="reports" element={null}>
                <Route path=":reportId" element={null} />
              </Route>
            </Fragment>
          </Route>
        </Route>
        <Route path="/live/:token?" element={null} />
        <Route path="/lab/*" element={null} />
      </>
    );
    expect(routePatternsOf(table)).toEqual([
      "/",
      "/auth",
      "/lab/*",
      "/live",
      "/live/:token",
      "/project/:id",
      "/project/:id/reports",
      "/project/:id/reports/:reportId",
      "/project/:id/shotlist",
    ]);
  });
});

describe("page addresses", () => {
  it.each<[string, string | null]>([
    ["/project/<project>/shotlist", "/project/<project>/shotlist"],
    ["/", "/"],
    [" /settings ", "/settings"],
    ["/settings?tab=account#name", "/settings?tab=account#name"],
    // The shell's asset server serves the page.
    ["http://localhost:17421/project/<id>/script", "/project/<id>/script"],
    ["http://127.0.0.1:17421", "/"],
    ["http://localhost:17421?x=1", "/?x=1"],
    ["http://localhost:174210/settings", null],
    // The sign-in page's old address is the page's; the backend's sign-in service is not.
    ["/auth", "/auth"],
    ["/auth/v1/token", null],
    ["/rest/v1/projects?select=*", null],
    ["/functions/v1/send-invite", null],
    ["/storage/v1/object/public/avatars", null],
    ["/realtime/", null],
    ["/realtime/v1/websocket", null],
    ["/fonts/v1", null],
    ["/health", null],
    ["/rooms/<id>", null],
    ["/assets/index.js", null],
    ["/etc/reelmark/auth.json", null],
    ["/tmp", null],
    ["/deployment.js", null],
    ["http://127.0.0.1:54321/rest/v1", null],
    ["https://reelmark.app/settings", null],
    ["scripts/run.sh", null],
    ["//comment", null],
    ["/signin then /signup", null],
  ])("%j is the page address %j", (code, address) => {
    expect(pageAddressOf(code)).toBe(address);
  });

  it.each<[string, string, boolean]>([
    ["/project/<project>/shotlist", "/project/:id/shotlist", true],
    ["/project/:id/shotlist", "/project/:id/shotlist", true],
    ["/project/<project>/shotlist?view=cards#s1", "/project/:id/shotlist", true],
    ["/project/<project>/shotlist/", "/project/:id/shotlist", true],
    ["/", "/", true],
    ["/lab/tokens", "/lab/*", true],
    ["/lab", "/lab/*", true],
    ["/share/doc/<token>", "/share/doc/:token", true],
    // A literal where the table has a parameter is not the documented form of an address.
    ["/project/p1/shotlist", "/project/:id/shotlist", false],
    ["/project/<project>/shot-list", "/project/:id/shotlist", false],
    ["/project/<project>", "/project/:id/shotlist", false],
    ["/project/<project>/shotlist/<shot>", "/project/:id/shotlist", false],
    ["/share/<kind>/<token>", "/share/doc/:token", false],
    ["/projects/<id>", "/project/:id", false],
    ["/", "/settings", false],
  ])("%s against %s matches: %s", (address, pattern, matches) => {
    expect(matchesRoutePattern(address, pattern)).toBe(matches);
  });
});

describe("settings read", () => {
  it("finds each place's reads and nothing a test, an assignment or a plain name does", () => {
    const root = repository({
      "web/src/lib/settings.ts": "const url = import.meta.env.VITE_PAGE_URL;\nconst env = loadEnv();\nenv.VITE_LOADED;\n",
      "web/src/lib/names.ts": 'export const NAMES = ["VITE_LISTED", "NEXT_PUBLIC_LISTED"] as const;\n',
      "web/src/lib/__tests__/settings.test.ts": "import.meta.env.VITE_ONLY_IN_TESTS;\n",
      "web/src/lib/quiet.test.ts": "import.meta.env.VITE_ONLY_IN_TEST_FILE;\n",
      "web/src/lib/__tests__/fixture.ts": "import.meta.env.VITE_ONLY_IN_A_FIXTURE;\n",
      "web/src/test/auth.ts": "import.meta.env.VITE_ONLY_IN_TEST_SUPPORT;\n",
      "web/build/csp.ts": "env.VITE_BUILD_HOST;\n",
      "web/vite.config.ts": "process.env.REELMARK_PAGE_MODE;\n",
      "scripts/run.sh": 'port="${REELMARK_PORT:-54321}"\ndir=$REELMARK_DIR\nREELMARK_ONLY_SET=1 bash x.sh\n',
      "scripts/fleet/nodes.mjs": "process.env.REELMARK_NODES;\n",
      "sync/src/config.mjs": "const dir = env.REELMARK_SYNC_DIR;\n",
      "sync/tests/config.test.mjs": "process.env.REELMARK_SYNC_TEST;\n",
      "sync/node_modules/kit/index.mjs": "process.env.REELMARK_FROM_A_PACKAGE;\n",
      "CMakeLists.txt": "if(DEFINED ENV{X})\nset(dir $ENV{REELMARK_CMAKE_DIR})\nset(REELMARK_CMAKE_VARIABLE 1)\n",
      "backend/tests/CMakeLists.txt": "set(dir $ENV{REELMARK_TEST_CMAKE_DIR})\n",
      "backend/fonts/node_modules/kit/CMakeLists.txt": "set(dir $ENV{REELMARK_FROM_A_PACKAGE})\n",
      "backend/src/main.cpp": 'std::getenv("REELMARK_BACKEND_DIR");\nenvironment_or_empty("REELMARK_MAPS_URL");\nREELMARK_FONTS_DIR;\n',
      "shell/src/plugins/updater.hpp": 'constexpr const char* kVariable = "REELMARK_UPDATER_ENDPOINT";\n',
      "shell/tests/updater_test.cpp": 'setenv("REELMARK_SHELL_TEST", "1", 1);\n',
      "e2e/web/run.mjs": "process.env.REELMARK_E2E_ONLY;\n",
    });
    expect([...settingsRead(root)].sort()).toEqual([
      "NEXT_PUBLIC_LISTED",
      "REELMARK_BACKEND_DIR",
      "REELMARK_CMAKE_DIR",
      "REELMARK_DIR",
      "REELMARK_MAPS_URL",
      "REELMARK_NODES",
      "REELMARK_PAGE_MODE",
      "REELMARK_PORT",
      "REELMARK_SYNC_DIR",
      "REELMARK_UPDATER_ENDPOINT",
      "VITE_BUILD_HOST",
      "VITE_LISTED",
      "VITE_LOADED",
      "VITE_PAGE_URL",
    ]);
  });
});

describe("documentation pages", () => {
  it("are the README, docs/, docs/guide/ and the READMEs one folder down", () => {
    const root = repository({
      "README.md": "",
      "docs/deployment.md": "",
      "docs/notes.txt": "",
      "docs/guide/shot-list.md": "",
      "docs/guide/more/deeper.md": "",
      "web/README.md": "",
      "bench/ci/README.md": "",
      ".ci/README.md": "",
    });
    expect(documentationPages(root).sort()).toEqual(["README.md", "docs/deployment.md", "docs/guide/shot-list.md", "web/README.md"]);
  });
});

describe("one page's mentions", () => {
  const patterns = ["/", "/project/:id/shotlist", "/settings", "/lab/*"];
  const read = new Set(["VITE_SYNC_URL", "REELMARK_DATA_DIR", "NEXT_PUBLIC_LAB_ENABLED"]);

  it("names each unknown address and unread setting by its line, and nothing else", () => {
    const page = [
      "# Guide", // 1
      "Open `/project/<project>/shotlist` or `/project/<project>/shot-list`.", // 2
      "The sandbox `http://localhost:17421/settings#theme`, the backend's `/rest/v1/shots` and `/etc/hosts`.", // 3
      "Set `VITE_SYNC_URL` and `VITE_SYNC_ADDRESS`; the page's `window.__REELMARK_DEPLOYMENT__` is no setting.", // 4
      "An escaped \\`/nowhere\\` is no code; `` /elsewhere `` is.", // 5
      "", // 6
      "```sh", // 7
      "REELMARK_DATA_DIR=/tmp/data bash scripts/run.sh", // 8
      "REELMARK_DATA_FOLDER=/tmp/data bash scripts/run.sh /elsewhere", // 9
      "```", // 10
      "A span over `two", // 11
      "lines NEXT_PUBLIC_LAB_ON` ends here.", // 12
    ].join("\n");
    expect(pageProblems("docs/guide/a.md", page, patterns, read)).toEqual([
      `docs/guide/a.md:2: /project/<project>/shot-list: ${NOT_A_ROUTE}`,
      `docs/guide/a.md:4: VITE_SYNC_ADDRESS: ${NOT_READ}`,
      `docs/guide/a.md:5: /elsewhere: ${NOT_A_ROUTE}`,
      `docs/guide/a.md:9: REELMARK_DATA_FOLDER: ${NOT_READ}`,
      `docs/guide/a.md:12: NEXT_PUBLIC_LAB_ON: ${NOT_READ}`,
    ]);
  });

  it("finds nothing on a page that names only real ones", () => {
    expect(pageProblems("README.md", "Open `/` and `/lab/audit`, set `REELMARK_DATA_DIR`.\n", patterns, read)).toEqual([]);
  });
});
