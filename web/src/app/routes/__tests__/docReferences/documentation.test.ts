// The documentation names only addresses the page's route table has and settings that the build
// or the run reads (npm run check:docs; the docs.references test entry).
import { existsSync } from "node:fs";
import { join } from "node:path";

import { describe, expect, it, vi } from "vitest";

import { documentationProblems } from "./documentationCheck";
import { appRoutePatterns } from "./routePatterns";
import { SETTING_READING_PLACES, settingsRead } from "./settingReaders";

// Only the table's paths are read, never its elements: the guards' and icons' modules, most of
// the table's loading time, are left out.
vi.mock("@/components/icons/Icon", () => ({ Icon: () => null }));
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => null }));
vi.mock("../../guards/RequireAuth", () => ({ RequireAuth: () => null }));
vi.mock("../../guards/AdminGate", () => ({ AdminGate: () => null }));

const REPOSITORY = join(import.meta.dirname, "../../../../../..");

describe("the documentation", () => {
  const patterns = appRoutePatterns();

  it("is checked against the route table's composed patterns", () => {
    expect(patterns).toEqual(
      expect.arrayContaining(["/", "/project/:id", "/project/:id/shotlist", "/project/:id/camera-reports/:reportId", "/live", "/lab/*"]),
    );
    expect(patterns).not.toContain("/*");
  });

  // A place that moved would read nothing, and the settings read there only there would seem unread.
  it("is checked against places that read settings which all exist", () => {
    expect(SETTING_READING_PLACES.map((place) => place.path).filter((path) => !existsSync(join(REPOSITORY, path)))).toEqual([]);
  });

  it("names only real page addresses and settings", () => {
    const problems = documentationProblems(REPOSITORY, patterns, settingsRead(REPOSITORY));
    expect(problems, `the documentation names what does not exist:\n${problems.join("\n")}\n`).toEqual([]);
  });
});
