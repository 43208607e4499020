import { QueryClient, QueryObserver } from "@tanstack/react-query";
import { afterEach, describe, expect, it } from "vitest";

import { oldestShownDataAt } from "../shownDataAt";

const client = new QueryClient();
const unsubscribes: (() => void)[] = [];

// [key, loaded at, shown by a component]
function load(entries: readonly (readonly [readonly unknown[], number, boolean])[]) {
  for (const [queryKey, at, shown] of entries) {
    client.setQueryData(queryKey, ["row"], { updatedAt: at });
    if (shown) unsubscribes.push(new QueryObserver(client, { queryKey, enabled: false }).subscribe(() => {}));
  }
}

afterEach(() => {
  for (const unsubscribe of unsubscribes.splice(0)) unsubscribe();
  client.clear();
});

describe("oldestShownDataAt", () => {
  it("takes the oldest load among the project's shown queries", () => {
    load([
      [["scripts", "p1"], 5_000, true],
      [["widget", "tasks", "p1"], 3_000, true],
      [["schedule", "p1"], 1_000, false],
      [["profile", "u1"], 500, true],
      [["scripts", "p2"], 200, true],
    ]);
    expect(oldestShownDataAt(client.getQueryCache(), "p1")).toBe(3_000);
  });

  it("knows nothing when no query of the project is shown with data", () => {
    load([
      [["scripts", "p1"], 5_000, false],
      [["profile", "u1"], 500, true],
    ]);
    unsubscribes.push(new QueryObserver(client, { queryKey: ["empty", "p1"], enabled: false }).subscribe(() => {}));
    expect(oldestShownDataAt(client.getQueryCache(), "p1")).toBeNull();
  });
});
